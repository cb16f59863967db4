/*
 * Runs the title screen in a started game and checks its intro against the beats of the music, its
 * keys, its intro texts and its version check. The fixture resets the game's statics, catches the
 * title screen's trace lines and only then starts the game. Tests advance time frame by frame, 120
 * to the second, and compare screen members, music and traces. The version tests call the check
 * directly against a local TLS server and then run a frame to see the main menu arrive.
 */
#include "Alphabet.hpp"
#include "AssetFixture.hpp"
#include "Conductor.hpp"
#include "MainMenuState.hpp"
#include "OutdatedSubState.hpp"
#include "Paths.hpp"
#include "Pictures.hpp"
#include "StartedGame.hpp"
#include "TitleState.hpp"
#include "TlsTestServer.hpp"

#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/text/Text.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The game's statics as a fresh run has them.
void freshRun() {
    // The statics survive from one test to the next. The empty address makes the version check
    // report an error instead of connecting, and the needVer text serves below as the sign that no
    // newer version was recorded.
    TitleState::versionFile = "";
    TitleState::versionCheckOptions = {};
    OutdatedSubState::needVer = "IDFK LOL";
    OutdatedSubState::leftState = false;
}

// Order matters in both directions: the statics and the trace sink are set before the game starts,
// so start-up already runs with them, and the game is gone before the sink that points into this
// object is removed.
class TitleScreen : public ::testing::Test {
protected:
    TitleScreen() {
        freshRun();
        flx::Trace::setSink([this](const std::string& line) {
            // Keeps lines that begin with the title screen's source name and drops everything up
            // to the first colon followed by a space. A line "source/TitleState:40: text" would be
            // stored as "text".
            if (line.rfind("source/TitleState:", 0) == 0) titleTraces.push_back(line.substr(line.find(": ") + 2));
        });
        game.emplace();
    }
    ~TitleScreen() override {
        game.reset();
        flx::Trace::setSink({});
        freshRun();
    }

    TitleState& title() {
        // Looks up the running state on each call, so it also finds a title screen entered later.
        // It throws because a function returning a reference has nothing to return on another
        // screen, and the exception fails the test.
        auto* state = game->harness->stateAs<TitleState>();
        if (!state) throw std::runtime_error("not on the title screen");
        return *state;
    }

    bool onScreen(const flx::Ref<flx::Basic>& member) {
        // Compares by identity and looks at the state's direct members, not inside groups.
        auto& members = game->harness->state().members;
        return std::find(members.begin(), members.end(), member) != members.end();
    }

    void tap(SDL_Scancode key) {
        // Takes two frames. The release needs its own frame so that the next tap of the same key
        // counts as a new press.
        game->harness->pressKey(key);
        game->harness->frame();
        game->harness->releaseKey(key);
        game->harness->frame();
    }

    // Frames until the state is the type, at most the given seconds of them.
    template <typename T>
    T* runUntil(double seconds) {
        // The check comes before each frame, so a state that is already there costs no time. A
        // limit of 0.8 seconds allows about 96 frames, and null comes back if the state never
        // arrives.
        for (int i = 0; i < int(seconds * 120); ++i) {
            if (auto* state = game->harness->stateAs<T>()) return state;
            game->harness->frame();
        }
        return game->harness->stateAs<T>();
    }

    void savePng(const std::string& name) {
        if (auto path = testsupport::picturePath(name)) {
            EXPECT_TRUE(game->harness->savePng(*path));
        }
    }

    std::vector<std::string> titleTraces;
    // Optional so that the constructor body can start the game after its preparations and the
    // destructor can end it early.
    std::optional<testsupport::StartedGame> game;
};

Texts rowTexts(const flx::Group<flx::Sprite>& rows) {
    Texts texts;
    // Expects rows made of Alphabet objects; the cast result is used without a check.
    for (const auto& row : rows.members) texts.push_back(std::dynamic_pointer_cast<Alphabet>(row)->text);
    return texts;
}

}  // namespace

// Every intro step lands on the frame where the music reaches its beat at 102 per minute.
TEST_F(TitleScreen, IntroRunsOnTheBeatsOfTheMenuMusic) {
    // The intro is built one second after the start, which is 120 frames: 119 stay short of it and
    // two more go past it.
    game->harness->frames(119);
    EXPECT_TRUE(title().members.empty()) << "nothing shows in the first second";
    EXPECT_EQ(flx::G::sound->music, nullptr);
    game->harness->frames(2);
    TitleState& screen = title();
    ASSERT_NE(screen.credGroup, nullptr);
    EXPECT_TRUE(onScreen(screen.credGroup));
    ASSERT_NE(flx::G::sound->music, nullptr);
    EXPECT_TRUE(flx::G::sound->music->playing());
    EXPECT_EQ(Conductor::bpm, 102);
    ASSERT_NE(flx::TransitionableState::defaultTransOut, nullptr);
    EXPECT_EQ(screen.transOut, flx::TransitionableState::defaultTransOut);
    EXPECT_EQ(flx::TransitionableState::defaultTransIn->duration, 1);
    EXPECT_EQ(flx::TransitionableState::defaultTransOut->duration, 0.7);
    EXPECT_EQ(flx::TransitionableState::defaultTransOut->region.width, 1280 * 1.4);
    EXPECT_FALSE(flx::G::mouse.visible);

    // An intro entry may consist of a single piece, so the second text falls back to an empty one.
    const Texts wacky{screen.curWacky[0], screen.curWacky.size() > 1 ? screen.curWacky[1] : ""};
    struct Step {
        int beat;
        Texts rows;
    };
    // Each step lists all the rows standing from that beat on. Beats 2, 6 and 10 are absent
    // because the rows do not change there, and an empty list means the text was cleared.
    const std::vector<Step> expected{
        {1, {"ossian", "brightlark", "pellow", "tamsin"}},
        {3, {"ossian", "brightlark", "pellow", "tamsin", "present"}},
        {4, {}},
        {5, {"Mod", "by"}},
        {7, {"Mod", "by", "marlowick"}},
        {8, {}},
        {9, {wacky[0]}},
        {11, {wacky[0], wacky[1]}},
        {12, {}},
        {13, {"Qvx"}},
        {14, {"Qvx", "Morv"}},
        {15, {"Qvx", "Morv", "Mod"}},
    };
    // About 588.2 ms per beat, which puts beat 3 near 1765 ms and beat 16 near 9412 ms.
    const double crochet = 60000.0 / 102;
    std::vector<Step> seen;
    Texts shown;
    double before = 0;
    double lastBefore = 0;
    // Starts empty, so a dance that has no animation yet is not counted as a change.
    std::string lastDance;
    int danceChanges = 0;
    std::optional<double> volumeAtTwoSeconds;
    // The time limit lies well after beat 16 and ends the loop if the intro never does.
    while (!screen.skippedIntro && flx::G::sound->music->time() < 12000) {
        game->harness->frame();
        double now = Conductor::songPosition;
        Texts rows = rowTexts(*screen.textGroup);
        if (rows != shown) {
            int beat = int(std::floor(now / crochet));
            // The previous frame must still lie before the beat, which proves that the rows
            // changed on the first frame to reach it.
            EXPECT_LT(before, beat * crochet) << "beat " << beat << " came a frame late";
            seen.push_back({beat, rows});
            shown = rows;
            if (beat == 3) {
                for (std::size_t i = 0; i < rows.size(); ++i)
                    EXPECT_EQ(screen.textGroup->members[i]->y, 200 + 60 * double(i)) << "row " << i;
            }
            if (beat == 5) savePng("title-intro.png");
        }
        if (screen.gfDance->animation.name() != lastDance) {
            lastDance = screen.gfDance->animation.name();
            ++danceChanges;
            // Odd beats turn the dance right and even beats turn it left.
            EXPECT_EQ(lastDance, int(std::floor(now / crochet)) % 2 == 1 ? "danceRight" : "danceLeft") << now;
        }
        // Takes the volume once, on the first frame at or after 2 s. Halfway through a 4 s fade to
        // 0.7 it should be about 0.35.
        if (!volumeAtTwoSeconds && now >= 2000) volumeAtTwoSeconds = flx::G::sound->music->volume();
        // After the loop, before holds the position of the final frame and lastBefore that of the
        // frame preceding it. The check on beat 16 needs the latter.
        lastBefore = before;
        before = now;
    }
    // Stops the test on a different count, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].beat, expected[i].beat) << "step " << i;
        EXPECT_EQ(seen[i].rows, expected[i].rows) << "beat " << expected[i].beat;
    }
    EXPECT_EQ(danceChanges, 16) << "the dance turns on every beat";
    EXPECT_EQ(screen.logoBl->animation.name(), "bump");

    // Beat 16 ends the intro: the cover goes with a white flash.
    EXPECT_TRUE(screen.skippedIntro);
    EXPECT_EQ(int(std::floor(Conductor::songPosition / crochet)), 16);
    EXPECT_LT(lastBefore, 16 * crochet);
    EXPECT_FALSE(onScreen(screen.credGroup));
    EXPECT_GT(flx::G::camera->flashAlpha(), 0.9);
    ASSERT_TRUE(volumeAtTwoSeconds);
    EXPECT_NEAR(*volumeAtTwoSeconds, 0.35, 0.02) << "the music fades in over 4 s";
    EXPECT_DOUBLE_EQ(flx::G::sound->music->volume(), 0.7);

    // Once the flash has gone, the title picture.
    game->harness->frames(4 * 120 + 10);
    EXPECT_EQ(screen.titleText->animation.name(), "idle");
    savePng("title.png");
}

// Split at every line feed and every "--", nothing trimmed; a missing file is one empty text.
TEST(TitleIntroText, KeepsEveryPiece) {
    using Entries = std::vector<Texts>;
    struct Case {
        const char* name;
        std::optional<std::string> file;
        Entries entries;
    };
    // Only the line feed splits lines, so with CR-LF the carriage return stays on the last piece,
    // as in "b\r". A line feed at the end of the file opens one more line, which gives an entry
    // holding an empty text.
    const Case cases[] = {
        {"pair", "a--b", {{"a", "b"}}},
        {"CR-LF", "a--b\r\nc--d", {{"a", "b\r"}, {"c", "d"}}},
        {"final line break", "a--b\n", {{"a", "b"}, {""}}},
        {"one text, three texts", "a\na--b--c", {{"a"}, {"a", "b", "c"}}},
        {"missing", std::nullopt, {{""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<testsupport::AssetFixture::File> files;
        // For the missing case the fixture is still created, just without this file.
        if (c.file) files.push_back({"assets/data/introText.txt", "TEXT", *c.file});
        testsupport::AssetFixture assets{{{"default", files}}};
        EXPECT_EQ(TitleState::getIntroTextShit(), c.entries);
    }
}

// Enter ends the intro, a second Enter confirms once, and two seconds later the version check
// (no address in this build) goes on to the main menu after the 0.7 s transition out.
TEST_F(TitleScreen, EnterEndsTheIntroThenConfirmsOnceIntoTheMainMenu) {
    tap(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(title().skippedIntro) << "a press before the intro exists does nothing";
    game->harness->frames(120);
    TitleState& screen = title();
    ASSERT_NE(screen.credGroup, nullptr);

    tap(SDL_SCANCODE_F);
    EXPECT_TRUE(flx::G::fullscreen());
    tap(SDL_SCANCODE_F);
    EXPECT_FALSE(flx::G::fullscreen());

    tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(screen.skippedIntro);
    EXPECT_FALSE(screen.transitioning) << "one press cannot end the intro and confirm";
    EXPECT_FALSE(onScreen(screen.credGroup));

    tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(screen.transitioning);
    EXPECT_EQ(screen.titleText->animation.name(), "press");
    // The confirming press starts one timer. The count staying at 1 after another Enter shows that
    // no second switch was scheduled.
    EXPECT_EQ(flx::G::timers.size(), 1u);
    tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(flx::G::timers.size(), 1u) << "a confirmed title screen takes no more presses";

    // 230 frames plus the few used by the taps stay under the two seconds, and the next 20 go past
    // them.
    game->harness->frames(2 * 120 - 10);
    EXPECT_TRUE(titleTraces.empty());
    game->harness->frames(20);
    EXPECT_EQ(titleTraces, (Texts{"error: no version file address was set for this build"}));
    EXPECT_EQ(game->harness->stateAs<MainMenuState>(), nullptr) << "the transition out plays first";
    // The transition out takes 0.7 s, so 0.8 s is enough for it.
    ASSERT_NE(runUntil<MainMenuState>(0.8), nullptr);

    // Back: a new title screen skips its intro once built; the music plays on.
    double musicTime = flx::G::sound->music->time();
    game->harness->frames(120);
    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(runUntil<TitleState>(1), nullptr);
    // The new screen also builds its picture after one second, and its intro can be skipped only
    // then.
    game->harness->frames(121);
    EXPECT_TRUE(title().skippedIntro);
    EXPECT_TRUE(title().textGroup->members.empty());
    EXPECT_GT(flx::G::sound->music->time(), musicTime + 1000) << "not restarted";
    // The title screen's own fade ends at 0.7, so a volume of 0.8 or more cannot come from a fade
    // started again.
    EXPECT_GE(flx::G::sound->music->volume(), 0.8) << "not faded in again";
    tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(title().transitioning) << "the first Enter confirms";
}

// Without a transition in, a later title screen updates from its first frame while the music
// plays on: its beats come before the picture exists.
TEST_F(TitleScreen, ALaterTitleScreenDancesOnlyOnceItsPictureIsBuilt) {
    // Setting the flag and starting the music by hand gives the conditions of a later title screen
    // without a trip through the main menu.
    TitleState::initialized = true;
    flx::G::sound->playMusic(Paths::music("freakyMenu"));
    TitleState& screen = game->enter(flx::make<TitleState>());
    game->harness->frames(121);
    EXPECT_TRUE(screen.skippedIntro) << "the intro ends as soon as it is built";
    EXPECT_FALSE(onScreen(screen.credGroup));
    // 80 frames are about 667 ms, longer than one beat of 588 ms, so at least one beat falls after
    // the picture is built.
    game->harness->frames(80);
    EXPECT_NE(screen.gfDance->animation.name(), "");
}

namespace {

std::string withLength(const std::string& body) {
    // The length is counted from the body's raw bytes, so line breaks and control characters are
    // included and an empty body gives 0.
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

TEST_F(TitleScreen, VersionCheckReportsOnlyANewerVersionAndAlwaysGoesToTheMainMenu) {
    testsupport::TestCa ca("Test Root");
    std::string caFile = (game->workFolder() / "ca.pem").string();
    // The temporary stream closes at the end of this statement, so the certificate is completely
    // written before the check reads the file.
    std::ofstream(caFile) << ca.pem();
    TitleState::versionCheckOptions.caFile = caFile;

    struct Case {
        const char* name;
        std::optional<std::string> body;  // none: nobody listens
        bool leftState;
        Texts traces;
        std::string needVer;
    };
    // A version counts as known when its trimmed text occurs within "1.4", which holds for "4" and
    // for an empty answer but not for "1.4.1". The trace shows the text without line break or
    // escape character, while needVer keeps the body exactly as received. Once the notice has been
    // left, even 1.5 is not reported.
    const Case cases[] = {
        {"same", "1.4", false, {}, "IDFK LOL"},
        {"same with a line break", "1.4\n", false, {}, "IDFK LOL"},
        {"part of the version", " 4 \r\n", false, {}, "IDFK LOL"},
        {"empty", "", false, {}, "IDFK LOL"},
        {"newer", "1.5", false, {"outdated lmao! 1.5 != 1.4"}, "1.5"},
        {"longer", "1.4.1\n", false, {"outdated lmao! 1.4.1 != 1.4"}, "1.4.1\n"},
        {"control characters", "\x1b[2J2.0", false, {"outdated lmao! [2J2.0 != 1.4"}, "\x1b[2J2.0"},
        {"notice left", "1.5", true, {}, "IDFK LOL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutdatedSubState::needVer = "IDFK LOL";
        OutdatedSubState::leftState = c.leftState;
        titleTraces.clear();
        // Replaces the main menu left by the previous case with a blank state; otherwise the check
        // at the end of the loop would pass without any switch.
        game->enter(flx::make<flx::State>());
        testsupport::TlsServer server(ca.issue("localhost"), withLength(*c.body));
        TitleState::versionFile = "https://localhost:" + std::to_string(server.port()) + "/version.downloadMe";
        TitleState::checkVersion();
        // The traces can be read straight after the call, but the switch to the main menu needs
        // the frame that follows.
        EXPECT_EQ(titleTraces, c.traces);
        EXPECT_EQ(OutdatedSubState::needVer, c.needVer);
        game->harness->frame();
        EXPECT_NE(game->harness->stateAs<MainMenuState>(), nullptr);
    }

    struct Failure {
        const char* name;
        std::string address;
        std::string trace;
    };
    int closedPort;
    {
        // The server lives only to the end of this block. Its port number is kept and then used as
        // an address where nobody listens.
        testsupport::TlsServer gone(ca.issue("localhost"), "");
        closedPort = gone.port();
    }
    // The last case above left this true, which silences the notice for a newer version.
    OutdatedSubState::leftState = false;
    for (const Failure& f : {Failure{"no server", "https://127.0.0.1:" + std::to_string(closedPort) + "/", "error: could not connect"},
                             Failure{"no address", "", "error: no version file address was set for this build"}}) {
        SCOPED_TRACE(f.name);
        titleTraces.clear();
        game->enter(flx::make<flx::State>());
        // This server would answer with a newer version, but neither address leads to it, so its
        // empty request shows that it was not contacted.
        testsupport::TlsServer server(ca.issue("localhost"), withLength("1.5"));
        TitleState::versionFile = f.address;
        TitleState::checkVersion();
        ASSERT_EQ(titleTraces.size(), 1u);
        // Compares just the beginning of the trace, so further detail after the message is
        // accepted.
        EXPECT_EQ(titleTraces[0].rfind(f.trace, 0), 0u) << titleTraces[0];
        EXPECT_EQ(server.request(), "") << "the network is not touched";
        EXPECT_EQ(OutdatedSubState::needVer, "IDFK LOL");
        game->harness->frame();
        EXPECT_NE(game->harness->stateAs<MainMenuState>(), nullptr);
    }
}

TEST_F(TitleScreen, OutdatedNoticeShowsBothVersionsAndBackLeavesIt) {
    // The line break stays in the version as received, which is why the "!" of the notice stands
    // on a line of its own.
    OutdatedSubState::needVer = "1.5\n";
    auto& notice = game->enter(flx::make<OutdatedSubState>());
    auto text = std::dynamic_pointer_cast<flx::Text>(notice.members.at(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(),
              "Vorn Engine is Outdated!\n1.4 is your current version\nwhile the most recent version is 1.5\n!\n"
              "Press Space to go to the github or ESCAPE to ignore this!!");
    tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(game->harness->stateAs<OutdatedSubState>(), &notice) << "Accept stays";
    tap(SDL_SCANCODE_ESCAPE);
    // With this flag set, a later version check no longer reports a newer version, as the "notice
    // left" case shows.
    EXPECT_TRUE(OutdatedSubState::leftState);
    EXPECT_NE(game->harness->stateAs<MainMenuState>(), nullptr);
}
