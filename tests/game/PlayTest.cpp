#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "GameOverSubstate.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "Pictures.hpp"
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
#include <functional>
#include <map>
#include <memory>
#include <random>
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

struct KeyAction {
    double time;
    int lane;
    bool press;
};

// What a play left: its counters, and the fate of each player note in chart order: the rating of
// a hit note, "held" for a hit hold piece, "-" for one not hit.
struct Outcome {
    int sicks, goods, bads, shits, misses, combo, highestCombo, songScore, totalPlayed;
    double health, lowestHealth, accuracy;
    std::vector<std::string> notes;
};

void expectSameOutcome(const Outcome& back, const Outcome& live) {
    EXPECT_EQ(back.sicks, live.sicks);
    EXPECT_EQ(back.goods, live.goods);
    EXPECT_EQ(back.bads, live.bads);
    EXPECT_EQ(back.shits, live.shits);
    EXPECT_EQ(back.misses, live.misses);
    EXPECT_EQ(back.combo, live.combo);
    EXPECT_EQ(back.highestCombo, live.highestCombo);
    EXPECT_EQ(back.songScore, live.songScore);
    EXPECT_EQ(back.totalPlayed, live.totalPlayed);
    EXPECT_DOUBLE_EQ(back.health, live.health);
    EXPECT_DOUBLE_EQ(back.lowestHealth, live.lowestHealth);
    EXPECT_NEAR(back.accuracy, live.accuracy, 1e-9) << "the same points, at most summed in another order";
    ASSERT_EQ(back.notes.size(), live.notes.size());
    const auto differs = std::ranges::mismatch(back.notes, live.notes).in1;
    const auto at = std::size_t(differs - back.notes.begin());
    EXPECT_EQ(at, back.notes.size()) << "note " << at << ": " << back.notes[at] << " played back, "
                                     << live.notes[at] << " live";
}

// A seeded player: most notes pressed near their time, some early or late (a few out of reach),
// some in a wrong lane or not at all, holds held or let go early; now and then, where the lanes
// are free, a mash of several lanes or a press with nothing to hit. A lane is let go at least
// 20 ms before it is pressed again.
std::vector<KeyAction> randomPlayer(const std::vector<flx::Ref<Note>>& heads, unsigned seed) {
    std::mt19937 rng(seed);
    auto uniform = [&rng](double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); };
    struct Hold {
        double from;
        double to;
    };
    std::array<std::vector<Hold>, 4> holds;
    for (const flx::Ref<Note>& note : heads) {
        // Every piece of a hold let go costs health: holds are pressed, and let go early at most.
        const double kind = note->sustainLength > 0 ? uniform(0.1, 1) : uniform(0, 1);
        if (kind < 0.05) continue;
        if (kind < 0.1) {
            const int wrong = (note->noteData + 1 + int(uniform(0, 3))) % 4;
            const double at = note->strumTime + uniform(-30, 30);
            holds[std::size_t(wrong)].push_back({at, at + 40});
            continue;
        }
        const double at = note->strumTime + (kind < 0.5 ? uniform(-90, 170) : uniform(-35, 35));
        double until = at + note->sustainLength + uniform(20, 80);
        if (note->sustainLength > 0 && uniform(0, 1) < 0.25) until = at + note->sustainLength * uniform(0.5, 0.9);
        holds[std::size_t(note->noteData)].push_back({at, std::max(until, at + 20)});
    }
    for (auto& lane : holds) {
        std::ranges::sort(lane, {}, &Hold::from);
        std::vector<Hold> kept;
        for (const Hold& hold : lane) {
            if (!kept.empty() && hold.from < kept.back().to + 20) {
                if (hold.from - 20 < kept.back().from + 20) continue;
                kept.back().to = hold.from - 20;
            }
            kept.push_back(hold);
        }
        lane = kept;
    }
    auto addWhereFree = [&holds](std::size_t lane, Hold extra) {
        const bool free = std::ranges::none_of(holds[lane], [&extra](const Hold& hold) {
            return extra.from < hold.to + 20 && hold.from < extra.to + 20;
        });
        if (free) holds[lane].push_back(extra);
    };
    for (double at = 400; at < heads.back()->strumTime; at += uniform(1200, 2600)) {
        if (uniform(0, 1) < 0.5) {
            for (std::size_t lane = 0; lane < 4; ++lane) addWhereFree(lane, {at, at + uniform(25, 90)});
        } else {
            addWhereFree(std::size_t(uniform(0, 4)) % 4, {at, at + 50});
        }
    }

    std::vector<KeyAction> actions;
    for (std::size_t lane = 0; lane < 4; ++lane) {
        for (const Hold& hold : holds[lane]) {
            actions.push_back({hold.from, int(lane), true});
            actions.push_back({hold.to, int(lane), false});
        }
    }
    std::ranges::stable_sort(actions, {}, &KeyAction::time);
    return actions;
}

// The length of a play's next frame in ms, from the clock where it stands.
using FrameLengths = std::function<double(double clock)>;

FrameLengths every(double frameMs) {
    return [frameMs](double) { return frameMs; };
}

FrameLengths unevenFrames(unsigned seed, double shortest, double longest) {
    auto rng = std::make_shared<std::mt19937>(seed);
    return [rng, shortest, longest](double) { return std::uniform_real_distribution<double>(shortest, longest)(*rng); };
}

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
        chooseChart(song, difficulty, week);
        return enterPlay();
    }

    static void chooseChart(const std::string& song, int difficulty = 1, int week = 0) {
        PlayState::SONG = std::make_shared<SongData>(
            Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(song), difficulty), song));
        PlayState::isStoryMode = false;
        PlayState::storyDifficulty = difficulty;
        PlayState::storyWeek = week;
    }

    // The tutorial's chart with only these notes ([time, lane, hold length]), all the player's.
    static void chooseNotes(const nlohmann::json& sectionNotes) {
        chooseChart("Tutorial");
        auto& sections = PlayState::SONG->json()["notes"];
        for (auto& section : sections) section["sectionNotes"] = nlohmann::json::array();
        sections[0]["mustHitSection"] = true;
        sections[0]["sectionNotes"] = sectionNotes;
    }

    PlayState& enterPlay() {
        playerNotes.clear();
        everyPlayerNote.clear();
        hits.clear();
        hitTimes.clear();
        play = flx::make<PlayState>();
        game.enter(LoadingState::getNextState(play));
        for (const flx::Ref<Note>& note : play->unspawnNotes) {
            if (!note->mustPress) continue;
            everyPlayerNote.push_back(note);
            if (!note->isSustainNote) playerNotes.push_back(note);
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
        runFrames(FRAME_MS, songMs);
    }

    void runFrames(double frameMs, double songMs, const std::vector<KeyAction>& actions = {}) {
        runFrames(every(frameMs), songMs, actions);
    }

    // Frames of those lengths until the clock stands on the time. The keys of the actions go down
    // and up before the first frame that reaches their time, which records them. The frame that
    // reaches a pause moment also presses Enter; in the pause menu the lanes are let go, then its
    // Resume goes back to the song.
    void runFrames(const FrameLengths& lengths, double songMs, const std::vector<KeyAction>& actions = {},
                   std::vector<double> pauses = {}) {
        std::set<int> down;
        std::size_t next = 0;
        while (Conductor::songPosition < songMs && !play->paused) {
            const double length = std::min(lengths(Conductor::songPosition), songMs - Conductor::songPosition);
            const double reach = Conductor::songPosition + length;
            for (; next < actions.size() && actions[next].time < reach; ++next) {
                const int key = LANE_KEYS[std::size_t(actions[next].lane)];
                if (actions[next].press) {
                    game.harness->pressKey(key);
                    down.insert(key);
                } else if (down.erase(key) > 0) {
                    game.harness->releaseKey(key);
                }
            }
            const bool pausing = !pauses.empty() && pauses.front() < reach;
            if (pausing) {
                pauses.erase(pauses.begin());
                game.harness->pressKey(SDL_SCANCODE_RETURN);
            }
            frame(length);
            if (pausing) pauseAndResume(down);
        }
    }

    void pauseAndResume(std::set<int>& down) {
        ASSERT_TRUE(play->paused);
        game.harness->releaseKey(SDL_SCANCODE_RETURN);
        for (int key : down) game.harness->releaseKey(key);
        down.clear();
        for (int i = 0; i < 30; ++i) frame(FRAME_MS);
        game.harness->pressKey(SDL_SCANCODE_RETURN);
        frame(FRAME_MS);
        game.harness->releaseKey(SDL_SCANCODE_RETURN);
        ASSERT_FALSE(play->paused);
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

    Outcome outcome() const {
        Outcome left{PlayState::sicks,     PlayState::goods,   PlayState::bads,    PlayState::shits,
                     PlayState::misses,    play->combo,        play->highestCombo, play->songScore,
                     play->totalPlayed,    play->health,       play->lowestHealth, play->accuracy,
                     {}};
        for (const flx::Ref<Note>& note : everyPlayerNote) {
            left.notes.push_back(!note->wasGoodHit ? "-" : note->isSustainNote ? "held" : note->rating);
        }
        return left;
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
            replay->replay.keyPresses.push_back({note.strumTime + offset, LANE_NAMES[std::size_t(note.noteData)]});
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
    std::vector<flx::Ref<Note>> everyPlayerNote;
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
            if (auto path = testsupport::picturePath("play-" + c.stage + ".png")) {
                EXPECT_TRUE(game.harness->savePng(*path));
            }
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

// Pressed exactly on time and played back at 60 frames a second: every press is judged at its
// recorded time, not at the frame that plays it.
TEST_F(Play, ReplayOnEveryNoteIsAllSick) {
    PlayState::loadRep = true;
    PlayState::rep = std::make_shared<Replay>("none");
    PlayState& ps = start("Bopeebo");
    const std::vector<flx::Ref<Note>> pressed(playerNotes.begin(), playerNotes.begin() + 24);
    PlayState::rep = replayOf(pressed);
    runFrames(1000.0 / 60, pressed.back()->strumTime + pressed.back()->sustainLength + 20);

    ASSERT_EQ(hits.size(), pressed.size());
    for (const Hit& hit : hits) EXPECT_EQ(hit.rating, "sick") << hit.strumTime;
    EXPECT_EQ(ps.currentTimingShown->text(), "0ms");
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

// Live plays, steady at 120 frames a second, uneven, paused and one made to come near death,
// are saved, read back from the file and played back at other frame rates note for note.
TEST_F(Play, ReplayPlaysBackTheLivePlayAtAnyFrameRate) {
    struct Chart {
        std::string song;
        int difficulty;
        int week;
        std::size_t sections;
    };
    // Eight misses leave 0.08 of health; then one 50 ms frame holds a miss (down to -0.035) and
    // the sick hit that brings it back (0.065): the live play lives.
    const double nearDeathHit = 3100;
    auto nearDeathChart = [this, nearDeathHit] {
        chooseNotes({{1000, 0, 0}});
        enterPlay();
        const Note& probe = *everyPlayerNote.front();
        const double leaves = (play->strumLine->y + probe.height) / (0.45 * flx::Math::roundDecimal(PlayState::SONG->speed(), 2));
        nlohmann::json notes = nlohmann::json::array();
        for (int i = 0; i < 8; ++i) notes.push_back({300 + 150 * i, i % 2, 0});
        notes.push_back({nearDeathHit - 25 - leaves, 2, 0});
        notes.push_back({nearDeathHit, 3, 0});
        chooseNotes(notes);
    };
    auto nearDeathFrames = [nearDeathHit](double clock) {
        const double wide = nearDeathHit - 50;
        if (clock < wide - 1e-6) return std::min(FRAME_MS, wide - clock);
        if (clock < nearDeathHit - 1e-6) return nearDeathHit - clock;
        return FRAME_MS;
    };
    struct LivePlay {
        std::string name;
        std::function<void()> choose;
        unsigned playerSeed;  // 0: only the near-death hit is pressed
        FrameLengths frames;
        std::vector<double> pausesAt;  // fractions of the song: the press of the next hold note pauses too
    };
    auto chart = [](Chart c) {
        return [c] {
            chooseChart(c.song, c.difficulty, c.week);
            auto& sections = PlayState::SONG->json()["notes"];
            sections.erase(sections.begin() + long(c.sections), sections.end());
        };
    };
    const std::vector<LivePlay> plays{
        {"steady", chart({"Tutorial", 1, 0, 16}), 7, every(FRAME_MS), {}},
        {"steady", chart({"High", 2, 4, 16}), 7, every(FRAME_MS), {}},
        {"steady", chart({"Milf", 2, 4, 22}), 7, every(FRAME_MS), {}},
        {"uneven", chart({"Milf", 2, 4, 22}), 11, unevenFrames(1, 1, 50), {}},
        {"paused", chart({"High", 2, 4, 16}), 7, every(FRAME_MS), {0.4, 0.7}},
        {"near death", nearDeathChart, 0, nearDeathFrames, {}},
    };
    Outcome all{};
    std::size_t mashes = 0;
    for (const LivePlay& c : plays) {
        SCOPED_TRACE(c.name);
        c.choose();
        PlayState& live = enterPlay();
        SCOPED_TRACE(PlayState::SONG->song());
        const double end = everyPlayerNote.back()->strumTime + 1000;
        std::vector<KeyAction> actions = c.playerSeed ? randomPlayer(playerNotes, c.playerSeed)
                                                      : std::vector<KeyAction>{{nearDeathHit - 10, 3, true},
                                                                               {nearDeathHit + 30, 3, false}};
        std::vector<double> pauses;
        for (double at : c.pausesAt) {
            const auto hold = std::ranges::find_if(playerNotes, [&](const flx::Ref<Note>& note) {
                return note->sustainLength > 0 && note->strumTime > end * at;
            });
            ASSERT_NE(hold, playerNotes.end());
            const Note& head = **hold;
            const auto press = std::ranges::min_element(actions, {}, [&head](const KeyAction& a) {
                return a.press && a.lane == head.noteData ? std::abs(a.time - head.strumTime) : 1e9;
            });
            pauses.push_back(press->time);
        }
        {
            testsupport::TraceCapture traces;
            flx::G::random.seed(1);  // no pause turns out the rare other pause screen
            runFrames(c.frames, end, actions, pauses);
            mashes += std::ranges::count_if(traces.lines(), [](const std::string& line) {
                return line.find(": mash ") != std::string::npos;
            });
        }
        ASSERT_GT(live.health, 0) << "the live play lived to the end";
        const Outcome played = outcome();
        if (c.name == "near death") {
            EXPECT_NEAR(played.health, 0.065, 1e-9);
            EXPECT_NEAR(played.lowestHealth, -0.035, 1e-9);
        }
        all.goods += played.goods;
        all.bads += played.bads;
        all.shits += played.shits;
        all.misses += played.misses;
        all.notes.insert(all.notes.end(), played.notes.begin(), played.notes.end());

        PlayState::rep->SaveReplay();
        std::vector<std::filesystem::path> saved;
        for (const auto& entry : std::filesystem::directory_iterator("assets/replays")) saved.push_back(entry.path());
        ASSERT_EQ(saved.size(), 1u);
        for (double fps : {20.0, 60.0, 144.0, 240.0}) {
            SCOPED_TRACE(fps);
            PlayState::rep = Replay::LoadReplay(saved[0].filename().string());
            PlayState::loadRep = true;
            c.choose();
            enterPlay();
            runFrames(1000 / fps, end);
            expectSameOutcome(outcome(), played);
        }
        PlayState::loadRep = false;
        std::filesystem::remove(saved[0]);
    }
    // The players gave every judgement a try.
    EXPECT_GE(all.goods, 2);
    EXPECT_GE(all.bads, 3);
    EXPECT_GE(all.shits, 3);
    EXPECT_GE(all.misses, 10);
    EXPECT_GE(std::ranges::count(all.notes, "held"), 100);
    EXPECT_GE(mashes, 1u);
}

// Played back at 60 frames a second, each replay judges as the live play did.
TEST_F(Play, ReplayedPressesActInTheirOwnLaneAtTheirOwnTime) {
    struct Case {
        std::string name;
        nlohmann::json notes;  // [time, lane, hold length]
        std::vector<ReplayKeyEvent> presses;
        std::vector<ReplayKeyEvent> releases;
        std::vector<std::string> fates;
    };
    const std::vector<Case> cases{
        {"a press hits only its own lane", {{600, 0, 0}, {615, 1, 0}}, {{600, "left"}}, {{650, "left"}}, {"sick", "-"}},
        {"a press 80 ms late is good", {{600, 0, 0}}, {{680, "left"}}, {{720, "left"}}, {"good"}},
        {"an unknown key is skipped",
         {{600, 0, 0}, {900, 1, 0}},
         {{590, "jump"}, {600, "left"}, {900, "down"}},
         {{700, "left"}, {950, "down"}},
         {"sick", "sick"}},
        // Let go and pressed again within one playback frame (691.7 to 708.3 ms): the new hold holds.
        {"a lane's events apply in their order",
         {{600, 0, 0}, {701, 0, 400}},
         {{600, "left"}, {701, "left"}},
         {{700, "left"}, {1200, "left"}},
         {"sick", "sick", "held", "held"}},
        {"the presses go on once the releases run out",
         {{600, 0, 0}, {900, 1, 0}, {1200, 2, 0}},
         {{600, "left"}, {900, "down"}, {1200, "up"}},
         {{650, "left"}},
         {"sick", "sick", "sick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TraceCapture traces;
        PlayState::rep = std::make_shared<Replay>("made");
        PlayState::rep->replay.keyPresses = c.presses;
        PlayState::rep->replay.keyReleases = c.releases;
        PlayState::loadRep = true;
        chooseNotes(c.notes);
        enterPlay();
        runFrames(1000.0 / 60, 2000);
        EXPECT_EQ(outcome().notes, c.fates);
        const bool tracedJump = std::ranges::any_of(traces.lines(), [](const std::string& line) {
            return line.find("\"jump\"") != std::string::npos;
        });
        EXPECT_EQ(tracedJump, c.name == "an unknown key is skipped");
    }
}

// A replay played back to its end leaves no best score and no replay file.
TEST_F(Play, PlaybackRecordsNothing) {
    PlayState::rep = std::make_shared<Replay>("made");
    PlayState::loadRep = true;
    PlayState& ps = start("Tutorial");
    advanceTo(1000);
    ps.songScore = 5000;
    const int before = Highscore::getScore("Tutorial", 1);
    ps.endSong();
    EXPECT_EQ(Highscore::getScore("Tutorial", 1), before);
    EXPECT_TRUE(std::filesystem::is_empty("assets/replays"));
    EXPECT_FALSE(PlayState::loadRep);
}

// The clock runs free on the frame time; at a step the music's own time corrects it once they are
// more than 20 ms apart: music ahead is joined, music behind is waited for, and the clock never
// runs back.
TEST_F(Play, MusicDriftingPastTwentyMsMovesTheClockOnlyForward) {
    start("Bopeebo");
    advanceTo(2000);
    struct Case {
        double behind;  // the music behind the clock, in ms
        double clockAfter;  // from the step boundary, once the step handler has run
    };
    for (const Case& c : {Case{10, 2}, Case{-25, 27}, Case{25, 1}}) {
        SCOPED_TRACE(c.behind);
        const double step = Conductor::stepCrochet;
        const double boundary = (std::floor(Conductor::songPosition / step) + 2) * step;
        // The frame after the one that crosses the step calls the step handler.
        advanceTo(boundary - 2);
        frame(3);
        flx::G::sound->music->setTime(Conductor::songPosition - c.behind);
        frame(1);
        EXPECT_NEAR(Conductor::songPosition, boundary + c.clockAfter, 1.5);
        if (c.behind > 20) {
            const double held = Conductor::songPosition;
            frame(5);
            const double waited = Conductor::songPosition;
            frame(5);
            EXPECT_NEAR(Conductor::songPosition, held, 1e-6) << "the clock waits for the music";
            EXPECT_GT(Conductor::songPosition, waited) << "yet no two frames share a moment";
            advanceTo(held + 30);
            EXPECT_NEAR(Conductor::songPosition, flx::G::sound->music->time(), FRAME_MS) << "then goes on with it";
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
