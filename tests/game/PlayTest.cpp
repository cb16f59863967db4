#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "GameOverSubstate.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"
#include "StoryMenuState.hpp"
#include "TraceCapture.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Math.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 120;
const std::array<int, 4> LANE_KEYS{SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT};
const std::array<std::string, 4> LANE_NAMES{"left", "down", "up", "right"};

struct Hit {
    double strumTime;
    int lane;
    double at;  // song position of the hit
    std::string rating;
};

// One song on the real start-up chain: the chart chosen as the freeplay menu chooses it, the play
// entered through the state-switch routine, the clock stepped frame by frame.
class Play : public ::testing::Test {
protected:
    void TearDown() override {
        PlayState::loadRep = false;
        PlayState::rep = nullptr;
        PlayState::isStoryMode = false;
        PlayState::offsetTesting = false;
        PlayState::storyDifficulty = 1;
    }

    PlayState& start(const std::string& song, int difficulty = 1, int week = 0) {
        PlayState::SONG = std::make_shared<SongData>(
            Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(song), difficulty), song));
        PlayState::isStoryMode = false;
        PlayState::storyDifficulty = difficulty;
        PlayState::storyWeek = week;
        play = flx::make<PlayState>();
        game.enter(LoadingState::getNextState(play));
        for (const flx::Ref<Note>& note : play->unspawnNotes) {
            if (note->mustPress && !note->isSustainNote) playerNotes.push_back(note);
        }
        return *play;
    }

    // Frames of at most FRAME_MS until the clock stands exactly on the time; a short frame when it
    // is there already. Every frame notes the player's notes that were hit in it.
    void advanceTo(double songMs) {
        if (Conductor::songPosition >= songMs) {
            frame(0.5);
            return;
        }
        while (Conductor::songPosition < songMs && !play->paused) {
            frame(std::min(FRAME_MS, songMs - Conductor::songPosition));
        }
    }

    void frame(double ms) {
        game.harness->frame(ms);
        for (const flx::Ref<Note>& note : playerNotes) {
            if (note->wasGoodHit && !hitTimes.contains(note.get())) {
                hitTimes[note.get()] = hits.size();
                hits.push_back({note->strumTime, note->noteData, Conductor::songPosition, note->rating});
            }
        }
    }

    // A replay pressing the lane of each given note at its time (later by lateBy), each held
    // over its hold and let go before the lane's next note.
    static std::shared_ptr<Replay> replayOf(const std::vector<flx::Ref<Note>>& pressed,
                                            const std::map<const Note*, double>& lateBy = {}) {
        auto replay = std::make_shared<Replay>("made");
        std::vector<ReplayKeyEvent> releases;
        for (std::size_t i = 0; i < pressed.size(); ++i) {
            const Note& note = *pressed[i];
            const double offset = lateBy.contains(&note) ? lateBy.at(&note) : 0;
            // Played back when the clock reaches the recorded time plus 1 ms.
            replay->replay.keyPresses.push_back({note.strumTime + offset - 1, LANE_NAMES[std::size_t(note.noteData)]});
            double release = note.strumTime + offset + note.sustainLength + 10;
            for (std::size_t j = i + 1; j < pressed.size(); ++j) {
                if (pressed[j]->noteData == note.noteData) {
                    release = std::min(release, pressed[j]->strumTime - 3);
                    break;
                }
            }
            releases.push_back({release, LANE_NAMES[std::size_t(note.noteData)]});
        }
        std::ranges::stable_sort(releases, {}, &ReplayKeyEvent::time);
        replay->replay.keyReleases = releases;
        return replay;
    }

    testsupport::StartedGame game;
    flx::Ref<PlayState> play;
    std::vector<flx::Ref<Note>> playerNotes;
    std::vector<Hit> hits;
    std::map<const Note*, std::size_t> hitTimes;
};

struct SongCase {
    std::string song;
    int week;
    std::string stage;
    std::string girlfriend;
};

const std::vector<SongCase> SONGS{
    {"Tutorial", 0, "stage", "gf"},          {"Bopeebo", 1, "stage", "gf"},
    {"Fresh", 1, "stage", "gf"},             {"Dadbattle", 1, "stage", "gf"},
    {"Spookeez", 2, "spooky", "gf"},         {"South", 2, "spooky", "gf"},
    {"Monster", 2, "spooky", "gf"},          {"Pico", 3, "philly", "gf"},
    {"Philly", 3, "philly", "gf"},           {"Blammed", 3, "philly", "gf"},
    {"Satin-Panties", 4, "limo", "gf-car"},  {"High", 4, "limo", "gf-car"},
    {"Milf", 4, "limo", "gf-car"},           {"Cocoa", 5, "mall", "gf-christmas"},
    {"Eggnog", 5, "mall", "gf-christmas"},   {"Winter-Horrorland", 5, "mallEvil", "gf-christmas"},
    {"Senpai", 6, "school", "gf"},           {"Roses", 6, "school", "gf"},
    {"Thorns", 6, "schoolEvil", "gf"},       {"Senpai-Pixel", 7, "school", "gf-pixel"},
    {"Roses-Pixel", 7, "school", "gf-pixel"}, {"Thorns-Pixel", 7, "schoolEvil", "gf-pixel"},
    {"No-iPhone", 8, "spooky", "gf-iphone"}, {"Bad-Tutorial", 8, "stage", "gf"},
    {"Bad-Pico", 8, "philly", "gf-bad"},
};

}  // namespace

// Every song on its stage with its three characters, every asset found, shown at its first beat.
TEST_F(Play, EverySongOnItsStage) {
    std::vector<std::string> missing;
    flx::Trace::setSink([&](const std::string& line) {
        for (const char* sign : {"No asset", "No text asset", "could not", "Sound file", "Refused"}) {
            if (line.find(sign) != std::string::npos) missing.push_back(line);
        }
    });
    std::set<std::string> pictured;
    for (const SongCase& c : SONGS) {
        SCOPED_TRACE(c.song);
        playerNotes.clear();
        PlayState& ps = start(c.song, 1, c.week);
        EXPECT_EQ(PlayState::curStage, c.stage);
        EXPECT_EQ(ps.gf->curCharacter, c.girlfriend);
        EXPECT_EQ(ps.dad->curCharacter, PlayState::SONG->player2());
        EXPECT_EQ(ps.boyfriend->curCharacter, PlayState::SONG->player1());
        for (const Character* singer : {ps.gf.get(), ps.dad.get(), static_cast<Character*>(ps.boyfriend.get())}) {
            EXPECT_TRUE(singer->animation.curAnim()) << singer->curCharacter << " has no animation";
            EXPECT_GT(singer->frameWidth(), 0) << singer->curCharacter;
        }
        EXPECT_GT(ps.boyfriend->x, ps.dad->x) << "the player stands right of the opponent";
        // The countdown's pictures and sounds go with the stage: one song of each plays to its
        // first beat.
        if (pictured.insert(c.stage).second) {
            advanceTo(0);
            EXPECT_FALSE(ps.startingSong);
            EXPECT_TRUE(game.harness->savePng(std::string(MORV_BUILD_ROOT) + "/play-" + c.stage + ".png"));
        }
    }
    flx::Trace::setSink({});
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(Play, CountdownTicksThenTheMusicStartsAtZero) {
    PlayState& ps = start("Tutorial");  // 100 beats per minute: ticks 600 ms apart
    // The creation's frame already ran the clock and the countdown timer alike.
    EXPECT_NEAR(Conductor::songPosition, -3000 + FRAME_MS, 1e-6);
    EXPECT_TRUE(ps.startedCountdown);
    const std::vector<std::pair<double, int>> ticks{{-2401, 0}, {-2399, 1}, {-1199, 3}, {-1, 4}};
    for (const auto& [at, done] : ticks) {
        advanceTo(at);
        EXPECT_EQ(ps.startTimer->elapsedLoops(), done) << at;
        EXPECT_TRUE(ps.startingSong) << at;
    }
    advanceTo(0);
    EXPECT_FALSE(ps.startingSong);
    frame(1);
    EXPECT_EQ(ps.startTimer->elapsedLoops(), 5);
    EXPECT_TRUE(ps.startTimer->finished());
    ASSERT_TRUE(flx::G::sound->music);
    EXPECT_TRUE(flx::G::sound->music->playing());
    EXPECT_TRUE(ps.vocals->playing());
    EXPECT_GT(ps.songLength, 0);
}

TEST_F(Play, ReplayOnEveryNoteIsAllSick) {
    PlayState::loadRep = true;
    PlayState::rep = std::make_shared<Replay>("none");
    PlayState& ps = start("Bopeebo");
    const std::vector<flx::Ref<Note>> pressed(playerNotes.begin(), playerNotes.begin() + 24);
    PlayState::rep = replayOf(pressed);
    for (const flx::Ref<Note>& note : pressed) advanceTo(note->strumTime);
    advanceTo(pressed.back()->strumTime + pressed.back()->sustainLength + 20);

    ASSERT_EQ(hits.size(), pressed.size());
    for (const Hit& hit : hits) {
        EXPECT_LT(std::abs(hit.at - hit.strumTime), 1) << hit.strumTime;
        EXPECT_EQ(hit.rating, "sick") << hit.strumTime;
    }
    EXPECT_EQ(PlayState::sicks, int(pressed.size()));
    EXPECT_EQ(PlayState::misses, 0);
    EXPECT_EQ(ps.combo, int(pressed.size()));
    EXPECT_TRUE(ps.fc);
    EXPECT_DOUBLE_EQ(ps.accuracy, 100);
    EXPECT_EQ(ps.generateRanking(), "(MFC) AAAAA");
    EXPECT_GT(ps.totalPlayed, int(pressed.size())) << "the hold pieces count as judged";
}

// Late presses on notes with no other note near: the rating at each edge of the bands.
TEST_F(Play, LatePressesAtTheBandEdges) {
    PlayState::loadRep = true;
    PlayState::rep = std::make_shared<Replay>("none");
    start("Tutorial");
    std::vector<flx::Ref<Note>> lone;
    for (std::size_t i = 0; i < playerNotes.size(); ++i) {
        const double before = i > 0 ? playerNotes[i - 1]->strumTime : -1e9;
        const double after = i + 1 < playerNotes.size() ? playerNotes[i + 1]->strumTime : 1e9;
        if (playerNotes[i]->strumTime - before > 300 && after - playerNotes[i]->strumTime > 300) {
            lone.push_back(playerNotes[i]);
        }
    }
    const std::vector<std::pair<double, std::string>> offsets{
        {73.0, "sick"}, {73.6, "good"}, {74.9, "good"}, {75.2, "good"},
        {83.2, "good"}, {83.5, "bad"},  {116.5, "bad"}, {116.9, "shit"}};
    ASSERT_GE(lone.size(), offsets.size());

    // Every other note is hit on time, so that the misses do not end the song first.
    std::map<const Note*, double> lateBy;
    for (std::size_t i = 0; i < offsets.size(); ++i) lateBy[lone[i].get()] = offsets[i].first;
    const auto last = std::ranges::find(playerNotes, lone[offsets.size() - 1]);
    const std::vector<flx::Ref<Note>> pressed(playerNotes.begin(), last + 1);
    PlayState::rep = replayOf(pressed, lateBy);
    for (const flx::Ref<Note>& note : pressed) {
        advanceTo(note->strumTime + (lateBy.contains(note.get()) ? lateBy[note.get()] : 0));
    }
    frame(FRAME_MS);

    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_TRUE(lone[i]->wasGoodHit) << offsets[i].first;
        EXPECT_EQ(lone[i]->rating, offsets[i].second) << offsets[i].first;
    }
    EXPECT_EQ(PlayState::sicks, int(pressed.size()) - 7);
    EXPECT_EQ(PlayState::goods, 4);
    EXPECT_EQ(PlayState::bads, 2);
    EXPECT_EQ(PlayState::shits, 1);
}

TEST_F(Play, NoPressesEndInGameOver) {
    PlayState& ps = start("Bopeebo");
    while (!ps.paused && Conductor::songPosition < 60000) frame(FRAME_MS);
    EXPECT_LE(ps.health, 0);
    EXPECT_TRUE(ps.boyfriend->stunned);
    EXPECT_TRUE(std::dynamic_pointer_cast<GameOverSubstate>(ps.subState()));
    EXPECT_GT(PlayState::misses, 5);
    EXPECT_EQ(ps.generateRanking(), "N/A") << "every judged note was a miss";
}

TEST_F(Play, MashingCostsHealth) {
    PlayState& ps = start("Tutorial");
    const flx::Ref<Note> first = playerNotes.front();
    advanceTo(first->strumTime);
    const double before = ps.health;
    for (int key : LANE_KEYS) game.harness->pressKey(key);
    frame(0.5);
    EXPECT_FALSE(first->wasGoodHit) << "four lanes for one note is a mash";
    EXPECT_NEAR(ps.health, before - 0.2, 1e-9);
    for (int key : LANE_KEYS) game.harness->releaseKey(key);
    frame(FRAME_MS);

    // Two lanes for one note are let through.
    const flx::Ref<Note> next = playerNotes[2];
    advanceTo(next->strumTime);
    game.harness->pressKey(LANE_KEYS[std::size_t(next->noteData)]);
    game.harness->pressKey(LANE_KEYS[std::size_t((next->noteData + 1) % 4)]);
    frame(0.5);
    EXPECT_TRUE(next->wasGoodHit);
}

// A live play, recorded, saved and read back, hits the same notes in the same lanes.
TEST_F(Play, RecordedPlayPlaysBackAlike) {
    start("Dadbattle");
    const std::vector<flx::Ref<Note>> pressed(playerNotes.begin(), playerNotes.begin() + 30);
    std::vector<std::pair<double, int>> keyEvents;  // time, +lane+1 press / -(lane+1) release
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        const Note& note = *pressed[i];
        const double jitter = double(int(i * 7 % 41) - 20);  // -20 to 20 ms
        keyEvents.push_back({note.strumTime + jitter, note.noteData + 1});
        keyEvents.push_back({note.strumTime + jitter + std::max(note.sustainLength, 40.0), -(note.noteData + 1)});
    }
    std::ranges::stable_sort(keyEvents, {}, &std::pair<double, int>::first);
    const double end = keyEvents.back().first + 20;

    std::size_t nextEvent = 0;
    auto playUniformFrames = [&](bool live) {
        while (Conductor::songPosition < end) {
            while (live && nextEvent < keyEvents.size() && keyEvents[nextEvent].first <= Conductor::songPosition) {
                const int code = keyEvents[nextEvent].second;
                const int key = LANE_KEYS[std::size_t(std::abs(code) - 1)];
                code > 0 ? game.harness->pressKey(key) : game.harness->releaseKey(key);
                ++nextEvent;
            }
            frame(FRAME_MS);
        }
    };
    playUniformFrames(true);
    const std::vector<Hit> liveHits = hits;
    ASSERT_GT(liveHits.size(), 20u);

    PlayState::rep->SaveReplay();
    std::string saved;
    for (const auto& entry : std::filesystem::directory_iterator("assets/replays")) saved = entry.path().filename();
    ASSERT_FALSE(saved.empty());
    PlayState::rep = Replay::LoadReplay(saved);
    PlayState::loadRep = true;

    hits.clear();
    hitTimes.clear();
    playerNotes.clear();
    start("Dadbattle");
    playUniformFrames(false);

    ASSERT_EQ(hits.size(), liveHits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].strumTime, liveHits[i].strumTime) << i;
        EXPECT_EQ(hits[i].lane, liveHits[i].lane) << i;
        EXPECT_LE(std::abs(hits[i].at - liveHits[i].at), FRAME_MS + 1e-6) << i;
    }
}

// The clock runs free on the frame time; at a step the music's own time pulls it back once they
// are more than 20 ms apart.
TEST_F(Play, MusicDriftingPastTwentyMsPullsTheClockBack) {
    start("Bopeebo");
    advanceTo(2000);
    struct Case {
        double drift;
        bool pulled;
    };
    for (const Case& c : {Case{10, false}, Case{25, true}}) {
        const double step = Conductor::stepCrochet;
        const double boundary = (std::floor(Conductor::songPosition / step) + 2) * step;
        // The frame after the one that crosses the step calls the step handler.
        advanceTo(boundary - 2);
        frame(3);
        flx::G::sound->music->setTime(Conductor::songPosition - c.drift);
        frame(1);
        if (c.pulled) {
            EXPECT_NEAR(Conductor::songPosition, boundary + 2 - c.drift, 2.5);
        } else {
            EXPECT_NEAR(Conductor::songPosition, boundary + 2, 1e-6);
        }
    }
}

TEST_F(Play, DownscrollMirrorsTheNotes) {
    std::map<bool, std::pair<double, double>> placed;  // downscroll: strum line y, note offset from it
    for (bool downscroll : {false, true}) {
        flx::G::save.data()["downscroll"] = downscroll;
        playerNotes.clear();
        PlayState& ps = start("Tutorial");
        const flx::Ref<Note> note = playerNotes.front();
        advanceTo(note->strumTime - 500);
        placed[downscroll] = {ps.strumLine->y, note->y - ps.strumLine->y};
        EXPECT_DOUBLE_EQ(ps.healthBarBG->y, downscroll ? 50 : flx::G::height * 0.9);
    }
    flx::G::save.data()["downscroll"] = false;
    EXPECT_DOUBLE_EQ(placed[false].first, 50);
    EXPECT_DOUBLE_EQ(placed[true].first, flx::G::height - 165);
    const double speed = flx::Math::roundDecimal(PlayState::SONG->speed(), 2);
    EXPECT_NEAR(placed[false].second, 500 * 0.45 * speed, 1e-6);
    EXPECT_NEAR(placed[true].second, -placed[false].second, 1e-6);
}

// The end of each song of a story week: the next song follows with the campaign score carried,
// and the last one saves the week score and opens the next week.
TEST_F(Play, StoryWeekAdvancesSongBySongThenSavesTheWeek) {
    StoryMenuState::weekUnlocked = {true, false, false};
    PlayState::campaignScore = 0;
    PlayState::storyPlaylist = {"Bopeebo", "Fresh"};
    PlayState& first = start("Bopeebo", 2, 1);
    PlayState::isStoryMode = true;
    first.songScore = 1200;
    auto traces = std::make_unique<testsupport::TraceCapture>();
    first.endSong();
    // The play state's code is split over several files; its lines name its module.
    const std::vector<std::string> lines = traces->lines();
    traces.reset();
    const auto next = std::ranges::find_if(lines, [](const std::string& line) { return line.ends_with(": LOADING NEXT SONG"); });
    ASSERT_NE(next, lines.end());
    EXPECT_TRUE(next->starts_with("source/PlayState:")) << *next;
    PlayState* second = &first;
    for (int i = 0; i < 300 && second == &first; ++i) {
        game.harness->frame();
        second = game.harness->stateAs<PlayState>();
    }
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, &first);
    EXPECT_EQ(PlayState::SONG->song(), "Fresh");
    EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Fresh"}));
    EXPECT_EQ(PlayState::campaignScore, 1200);

    second->songScore = 800;
    second->endSong();
    EXPECT_NE(testsupport::waitForState<StoryMenuState>(*game.harness), nullptr);
    EXPECT_EQ(PlayState::campaignScore, 2000);
    EXPECT_EQ(Highscore::getWeekScore(1, 2), 2000);
    EXPECT_EQ(StoryMenuState::weekUnlocked, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(flx::G::save.data()["weekUnlocked"], nlohmann::json({true, false, true}));
    StoryMenuState::weekUnlocked = std::vector<bool>(9, true);
}
