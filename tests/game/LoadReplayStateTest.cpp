/*
 * Drives the replay list screen the way a player would: replay files go into the game's work
 * folder, the screen is entered, keys are tapped, and the tests read the screen's fields and the
 * static members of PlayState. The files are written before the screen is entered, and the rows
 * are then checked against them without further setup. A chosen replay hands its song, difficulty
 * and week over through those statics and Paths::currentLevel, which outlive a single test, so the
 * fixture puts them back after each one. The last test looks at what is drawn rather than at the
 * values behind it.
 */
#include "DrawnFrame.hpp"
#include "LoadReplayState.hpp"
#include "MenuRows.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

using testsupport::tap;
using testsupport::waitForState;

namespace {

// Holds the running game and the helpers that write replay files. GoogleTest builds a new fixture
// for each test, so each starts its own game, while the statics cleared in TearDown are shared by
// the whole process.
class ReplayLoader : public ::testing::Test {
protected:
    // Runs before the game member is destroyed. Several tests expect loadRep to be false and SONG
    // to be null before anything was chosen, and a replay played by an earlier test would break
    // that.
    void TearDown() override {
        PlayState::rep = nullptr;
        PlayState::loadRep = false;
        PlayState::SONG = nullptr;
        PlayState::storyDifficulty = 1;
        PlayState::storyWeek = 0;
        Paths::currentLevel.reset();
    }

    // The text is written as given, with no check that it is JSON, so that broken files can be
    // made the same way as good ones.
    void writeReplay(const std::string& name, const std::string& text) {
        flx::FileSystem::writeText((game.workFolder() / "assets" / "replays" / name).string(), text);
    }

    // Builds a complete record with one key press and one release. The innermost extra braces make
    // keyPresses and keyReleases arrays of one object. Version "1.0" is the one the screen shows
    // as "Latest"; a test passes "0.9" to get "OUTDATED". The time 1200.5 has an exact binary
    // form, so it can later be compared with plain equality.
    static std::string replayJson(const std::string& song, int diff, const std::string& version = "1.0") {
        return nlohmann::json{{"songName", song},
                              {"songDiff", diff},
                              {"keyPresses", {{{"time", 1200.5}, {"key", "left"}}}},
                              {"keyReleases", {{{"time", 1300.25}, {"key", "left"}}}},
                              {"timestamp", "2026-01-02 03:04:05"},
                              {"replayGameVer", version}}
            .dump();
    }

    LoadReplayState& enterLoader() { return game.enter(flx::make<LoadReplayState>()); }

    // Gives the row texts in list order, so that one comparison checks the number, the order and
    // the wording of the rows.
    static std::vector<std::string> rowTexts(const LoadReplayState& loader) {
        std::vector<std::string> texts;
        for (const auto& row : loader.grpControls->members) texts.push_back(row->text);
        return texts;
    }

    testsupport::StartedGame game;
};

}  // namespace

// Listed in character-code order with the part of the name before "time" and the difficulty;
// a file that cannot be parsed is listed with the default record.
TEST_F(ReplayLoader, ListsTheFolderWithDetailsAndVersionCheck) {
    writeReplay("replay-milf-time1000.vornReplay", replayJson("milf", 2));
    writeReplay("replay-tutorial-time2000.vornReplay", replayJson("tutorial", 0, "0.9"));
    writeReplay("replay-nosuchsong-time3000.vornReplay", replayJson("nosuchsong", 1));
    // The capital R (0x52) sorts before the lower-case r (0x72), so this file comes first although
    // it is written last. Its JSON stops after the comma and cannot be parsed.
    writeReplay("Replay-broken.vornReplay", "{\"songName\": \"milf\", ");

    LoadReplayState& loader = enterLoader();
    EXPECT_EQ(loader.actualNames,
              (std::vector<std::string>{"Replay-broken.vornReplay", "replay-milf-time1000.vornReplay",
                                        "replay-nosuchsong-time3000.vornReplay", "replay-tutorial-time2000.vornReplay"}));
    // "replay-milf-time1000.vornReplay" is cut before "time" to "replay-milf-", and difficulty 2
    // adds " HARD"; 0 gives EASY and 1 gives NORMAL. The broken file's name has no "time", so it
    // is shown whole, with the default record's NORMAL.
    EXPECT_EQ(rowTexts(loader), (std::vector<std::string>{"Replay-broken.vornReplay NORMAL", "replay-milf- HARD",
                                                          "replay-nosuchsong- NORMAL", "replay-tutorial- EASY"}));

    // Row 0 is selected on entry, so these are the default record's details. Its date is not
    // pinned, which is why the start and the end of the text are checked separately.
    const std::string broken = loader.poggerDetails->text();
    EXPECT_EQ(broken.rfind("Replay Details - \nDate Created: ", 0), 0u) << broken;
    EXPECT_NE(broken.find("\nSong: Tutorial\nReplay Version: Latest"), std::string::npos) << broken;
    // The selected row is opaque and the others are dimmed to 0.6.
    EXPECT_EQ(loader.grpControls->members[0]->alpha(), 1);
    EXPECT_DOUBLE_EQ(loader.grpControls->members[1]->alpha(), 0.6);

    tap(*game.harness, SDL_SCANCODE_DOWN);
    EXPECT_EQ(loader.poggerDetails->text(),
              "Replay Details - \nDate Created: 2026-01-02 03:04:05\nSong: milf\nReplay Version: Latest");
    // The selection is on row 1 here: the first Up leads to row 0, the second wraps to row 3, the
    // last of the four.
    tap(*game.harness, SDL_SCANCODE_UP);
    tap(*game.harness, SDL_SCANCODE_UP);
    EXPECT_EQ(loader.curSelected, 3) << "Up on the first row wraps";
    EXPECT_EQ(loader.poggerDetails->text(),
              "Replay Details - \nDate Created: 2026-01-02 03:04:05\nSong: tutorial\nReplay Version: OUTDATED");
    // targetY is the row's distance from the selection: 3 - 3 = 0 for the selected row and 0 - 3 =
    // -3 for the first.
    EXPECT_EQ(loader.grpControls->members[3]->targetY, 0);
    EXPECT_EQ(loader.grpControls->members[0]->targetY, -3);

}

// Nothing fills in a key the file lacks: the difficulty counts as 0 (a fraction is cut off), a
// missing version differs from this one, a missing date shows as "null".
TEST_F(ReplayLoader, MissingKeysShowAsTheFileHasThem) {
    // The record is written as the file; row and details are the texts expected for it in the list
    // and in the details panel.
    struct Case {
        nlohmann::json record;
        std::string row;
        std::string details;
    };
    // The first record lacks the difficulty, the second the version and the third the date. None
    // of them has key presses or releases, and they are listed all the same. The difficulty 2.9 is
    // cut to 2 and so reads HARD, where rounding would give 3.
    const std::vector<Case> cases{
        {{{"songName", "milf"}, {"timestamp", "2026-01-02 03:04:05"}, {"replayGameVer", "1.0"}},
         "replay-a- EASY",
         "Replay Details - \nDate Created: 2026-01-02 03:04:05\nSong: milf\nReplay Version: Latest"},
        {{{"songName", "milf"}, {"songDiff", 2.9}, {"timestamp", "2026-01-02 03:04:05"}},
         "replay-b- HARD",
         "Replay Details - \nDate Created: 2026-01-02 03:04:05\nSong: milf\nReplay Version: OUTDATED"},
        {{{"songName", "milf"}, {"songDiff", 1}, {"replayGameVer", "1.0"}},
         "replay-c- NORMAL",
         "Replay Details - \nDate Created: null\nSong: milf\nReplay Version: Latest"},
    };
    // The names run "replay-a-", "replay-b-", "replay-c-", so the sorted list has the order of the
    // cases and cases[i] is row i.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        writeReplay("replay-" + std::string(1, char('a' + i)) + "-time1.vornReplay", cases[i].record.dump());
    }
    LoadReplayState& loader = enterLoader();
    // The details belong to the selected row, so each round ends with Down. The third Down wraps
    // from row 2 to row 0, which leaves the record without a difficulty selected for the Return
    // below.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].row);
        EXPECT_EQ(loader.grpControls->members[i]->text, cases[i].row);
        EXPECT_EQ(loader.poggerDetails->text(), cases[i].details);
        tap(*game.harness, SDL_SCANCODE_DOWN);
    }

    // Without "songDiff" the easy chart plays.
    tap(*game.harness, SDL_SCANCODE_RETURN);
    EXPECT_TRUE(PlayState::loadRep);
    EXPECT_EQ(PlayState::storyDifficulty, 0);
    ASSERT_NE(PlayState::SONG, nullptr);
    // The record says "milf" in lower case, so the capital shows that this is not simply the
    // record's string.
    EXPECT_EQ(PlayState::SONG->song(), "Milf");
}

// A file that is not a replay stays listed with the default record; choosing it says why it
// cannot be played and the loader stays.
TEST_F(ReplayLoader, UnreadableReplaysAreNotPlayed) {
    // In turn: no JSON at all, JSON cut off in the middle, valid JSON that is an array instead of
    // an object, and an object that names no song.
    const std::vector<std::string> contents{"garbage", R"({"songName":"milf","songDiff":)", "[1, 2]", "{}"};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        writeReplay("broken" + std::to_string(i) + ".vornReplay", contents[i]);
    }
    LoadReplayState& loader = enterLoader();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE(contents[i]);
        // The digit keeps the files in the order of contents, and without "time" in the name the
        // row shows the full file name.
        EXPECT_EQ(loader.grpControls->members[i]->text, "broken" + std::to_string(i) + ".vornReplay NORMAL");
        tap(*game.harness, SDL_SCANCODE_RETURN);
        // An ASSERT, because once a playback has started the rest of the loop would tap keys in a
        // different screen.
        ASSERT_FALSE(PlayState::loadRep);
        EXPECT_EQ(PlayState::SONG, nullptr);
        // The reason after the first line differs from file to file, so only the start is
        // compared.
        EXPECT_EQ(loader.poggerDetails->text().rfind("This replay cannot be played:\n", 0), 0u)
            << loader.poggerDetails->text();
        // However long the reason, it wraps inside the screen.
        EXPECT_LE(loader.poggerDetails->x + loader.poggerDetails->width, flx::G::width) << loader.poggerDetails->text();
        tap(*game.harness, SDL_SCANCODE_DOWN);
    }
    // Gives a delayed switch 30 frames to show itself before the state is checked.
    game.harness->frames(30);
    EXPECT_EQ(&game.harness->state(), &loader);
}

// The song list is filled even though no replay was written. Names are matched exactly, including
// case: "milf" is in week 4, while "Milf" gets 0 like an unknown song. Week 0 is therefore both
// the tutorial's week and the answer for no match.
TEST_F(ReplayLoader, SongsMapToTheirStoryWeeks) {
    LoadReplayState& loader = enterLoader();
    ASSERT_EQ(loader.songs.size(), 25u);
    struct Case { std::string song; int week; };
    for (const Case& c : {Case{"tutorial", 0}, Case{"bopeebo", 1}, Case{"monster", 2}, Case{"blammed", 3},
                          Case{"milf", 4}, Case{"winter-horrorland", 5}, Case{"thorns", 6}, Case{"roses-pixel", 7},
                          Case{"bad-pico", 8}, Case{"Milf", 0}, Case{"nosuchsong", 0}}) {
        EXPECT_EQ(loader.getWeekNumbFromSong(c.song), c.week) << c.song;
    }
    // Checking by index pins the order of the list as well as the characters.
    EXPECT_EQ(loader.songs[13].songCharacter, "parents-christmas");
    EXPECT_EQ(loader.songs[15].songCharacter, "monster-christmas");

    // Called without characters, addWeek falls back to "bf". The new songs go to the end, so
    // back() is "Two".
    loader.addWeek({"One", "Two"}, 9);
    EXPECT_EQ(loader.songs.back().songCharacter, "bf");
    EXPECT_EQ(loader.songs.back().week, 9);
}

// A chosen replay sets the play state's selection and enters it; one whose chart cannot be read
// shows the reader's error, changes nothing and the list stays usable.
TEST_F(ReplayLoader, ChoosingAReplayPlaysItBack) {
    writeReplay("replay-milf-time1000.vornReplay", replayJson("milf", 2));
    writeReplay("replay-nosuchsong-time3000.vornReplay", replayJson("nosuchsong", 1));
    // A song name with a path in it gets the same "Missing chart" answer as the unknown song
    // above.
    writeReplay("replay-outside-time4000.vornReplay", replayJson("../milf", 1));
    LoadReplayState& loader = enterLoader();

    // Sorted by name, the playable replay is row 0 and the two without a chart are rows 1 and 2.
    // The failing ones are tried first, so that the later success also proves that a refusal
    // leaves the list working.
    for (int row : {1, 2}) {
        tap(*game.harness, SDL_SCANCODE_DOWN);
        ASSERT_EQ(loader.curSelected, row);
        tap(*game.harness, SDL_SCANCODE_RETURN);
        EXPECT_NE(loader.poggerDetails->text().find("Missing chart"), std::string::npos) << loader.poggerDetails->text();
        EXPECT_FALSE(PlayState::loadRep);
        EXPECT_EQ(PlayState::SONG, nullptr);
        EXPECT_EQ(&game.harness->state(), &loader);
    }

    // Wraps from row 2 to row 0. Moving the selection writes the details anew, which replaces the
    // error text.
    tap(*game.harness, SDL_SCANCODE_DOWN);
    ASSERT_EQ(loader.curSelected, 0);
    EXPECT_EQ(loader.poggerDetails->text().find("Missing chart"), std::string::npos) << "the details come back";
    tap(*game.harness, SDL_SCANCODE_RETURN);
    EXPECT_TRUE(PlayState::loadRep);
    ASSERT_NE(PlayState::rep, nullptr);
    EXPECT_EQ(PlayState::rep->replay.songName, "milf");
    ASSERT_EQ(PlayState::rep->replay.keyPresses.size(), 1u);
    EXPECT_EQ(PlayState::rep->replay.keyPresses[0].time, 1200.5);
    ASSERT_NE(PlayState::SONG, nullptr);
    EXPECT_EQ(PlayState::SONG->song(), "Milf");
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    // The record holds no week: "milf" is looked up in the song list, which gives 4, and the level
    // "week4" matches it.
    EXPECT_EQ(PlayState::storyWeek, 4);
    EXPECT_EQ(Paths::currentLevel, "week4");
    // The statics are set as soon as Return is handled, whereas the new state is waited for.
    EXPECT_NE(waitForState<PlayState>(*game.harness), nullptr);
}

TEST_F(ReplayLoader, AnEmptyFolderShowsNoReplaysAndReadsNothing) {
    std::vector<std::string> replayLines;
    // The sink collects the lines traced from source/Replay, which would show that a replay was
    // read. It refers to a local vector, so it has to be taken out again before the test ends.
    flx::Trace::setSink([&replayLines](const std::string& line) {
        if (line.rfind("source/Replay:", 0) == 0) replayLines.push_back(line);
    });
    LoadReplayState& loader = enterLoader();
    // The placeholder is a row but not a replay: actualNames stays empty while the list has one
    // entry.
    EXPECT_EQ(rowTexts(loader), (std::vector<std::string>{"No Replays..."}));
    EXPECT_TRUE(loader.actualNames.empty());
    EXPECT_NE(loader.poggerDetails->text().find("\nSong: Tutorial\nReplay Version: Latest"), std::string::npos);
    // With a single row, both directions wrap back to row 0.
    tap(*game.harness, SDL_SCANCODE_UP);
    tap(*game.harness, SDL_SCANCODE_DOWN);
    EXPECT_EQ(loader.curSelected, 0);
    tap(*game.harness, SDL_SCANCODE_RETURN);
    game.harness->frames(100);
    flx::Trace::setSink({});
    EXPECT_EQ(&game.harness->state(), &loader) << "Accept does nothing here";
    EXPECT_FALSE(PlayState::loadRep);
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(replayLines.empty()) << replayLines.front();

    tap(*game.harness, SDL_SCANCODE_ESCAPE);
    EXPECT_NE(waitForState<OptionsMenu>(*game.harness), nullptr);
}

// Two replays listed and the second, an older version's, chosen: the rows, its details, the
// notice and the tinted background, as drawn.
TEST_F(ReplayLoader, HarnessPicture) {
    writeReplay("replay-milf-time1000.vornReplay", replayJson("milf", 2));
    writeReplay("replay-tutorial-time2000.vornReplay", replayJson("tutorial", 0, "0.9"));
    LoadReplayState& loader = enterLoader();
    tap(*game.harness, SDL_SCANCODE_DOWN);
    // Lets the rows reach their places, since the check below expects them settled; the frame is
    // captured only afterwards.
    game.harness->frames(60);
    const testsupport::DrawnFrame frame(*game.harness);

    testsupport::expectSettledRows(*loader.grpControls, {"replay-milf- HARD", "replay-tutorial- EASY"}, 1, frame);
    EXPECT_EQ(loader.poggerDetails->text(),
              "Replay Details - \nDate Created: 2026-01-02 03:04:05\nSong: tutorial\nReplay Version: OUTDATED");
    EXPECT_EQ(flx::Point(loader.poggerDetails->x, loader.poggerDetails->y), flx::Point(5, 34));
    EXPECT_TRUE(loader.versionShit->text().starts_with("Replay Loader (ESCAPE TO GO BACK)\nNOTICE!!!!"));
    EXPECT_EQ(flx::Point(loader.versionShit->x, loader.versionShit->y), flx::Point(5, 686));

    // The background is the first member, which puts it behind whatever is drawn later.
    const auto background = std::dynamic_pointer_cast<flx::Sprite>(loader.members.front());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->color, flx::Color(0xFFEA71FD));
    // 640 and 360 are the middle of the 1280 x 720 screen; half a pixel is allowed for rounding.
    EXPECT_NEAR(background->x + background->width / 2, 640, 0.5);
    EXPECT_NEAR(background->y + background->height / 2, 360, 0.5);
    // Later entries are drawn over earlier ones: the background, a row's first letter, the notice,
    // then the details.
    EXPECT_TRUE(frame.inOrder({background.get(), loader.grpControls->members[0]->members()[0].get(),
                               loader.versionShit.get(), loader.poggerDetails.get()}));

    // The picture is saved only if picturePath gives a place for it; the checks above do not
    // depend on it.
    if (auto path = testsupport::picturePath("replay-loader.png")) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }
}
