/*
 * Checks how a running state and its sub-state turn the song position into steps and beats, and
 * how the state's updates drive the frame rate counter's colour and the frame rate cap. Probe
 * classes record their step and beat calls as strings, and a fixture helper sets the song clock,
 * runs one frame and returns what was recorded. Tempo, tempo map and song position are statics, so
 * the fixture resets them on both sides of each test.
 */
#include "Conductor.hpp"
#include "MusicBeatState.hpp"
#include "MusicBeatSubstate.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FpsCounter.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace {

class BeatProbe : public MusicBeatState {
public:
    std::vector<std::string> calls;
    int step() const { return curStep; }
    int beat() const { return curBeat; }
    void stepHit() override {
        // Recorded before the base call, so that a beat raised from there is listed after its
        // step.
        calls.push_back("step " + std::to_string(curStep));
        MusicBeatState::stepHit();
    }
    void beatHit() override { calls.push_back("beat " + std::to_string(curBeat)); }
};

class SubBeatProbe : public MusicBeatSubstate {
public:
    std::vector<std::string> calls;
    int step() const { return curStep; }
    void beatHit() override { calls.push_back("beat " + std::to_string(curBeat)); }
};

class BeatStates : public ::testing::Test {
protected:
    void SetUp() override {
        // At 100 bpm a beat lasts 600 ms and a step 150 ms, which the positions in the tests are
        // multiples of.
        Conductor::changeBPM(100);
        Conductor::bpmChangeMap.clear();
        Conductor::songPosition = 0;
    }
    void TearDown() override {
        Conductor::bpmChangeMap.clear();
        Conductor::songPosition = 0;
        Conductor::changeBPM(100);
    }

    // Moves the song clock and runs one update.
    std::vector<std::string> at(double songPosition, std::vector<std::string>& calls) {
        // Cleared first, so the result holds the calls of this one frame only.
        calls.clear();
        Conductor::songPosition = songPosition;
        game.harness->frame();
        return calls;
    }

    testsupport::StartedGame game;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(BeatStates, StepFromTheSongClock) {
    struct Case { double position; int step; };
    // Steps round down: 149.9 / 150 is still step 0, and -600 / 150 is step -4.
    for (const Case& c : {Case{-600, -4}, Case{0, 0}, Case{149.9, 0}, Case{150, 1}, Case{600, 4}}) {
        EXPECT_EQ(MusicBeatState::stepAt(c.position, false), c.step) << c.position;
    }
    // Out of order, the last qualifying entry in map order counts.
    Conductor::bpmChangeMap = {{16, 2400, 200}, {8, 1200, 150}};
    Conductor::changeBPM(200);
    // Both entries lie before 2475, and the later one in the map wins although its time is
    // earlier. The rest is divided by the current step length, 75 ms at 200 bpm, not by the
    // entry's own tempo: (2475 - 1200) / 75 = 17.
    EXPECT_EQ(MusicBeatState::stepAt(2475, false), 8 + 17);
    // The division now yields infinity, which has no int value, so the result has to be clamped
    // before it is converted.
    Conductor::stepCrochet = 0;
    EXPECT_EQ(MusicBeatState::stepAt(2475, false), 2147483647) << "a tempo of 0 saturates";
}

TEST_F(BeatStates, StepAndBeatCallsSkipJumpedSteps) {
    auto probe = flx::make<BeatProbe>();
    game.enter(probe);
    EXPECT_TRUE(probe->calls.empty()) << "step 0 gets no call";
    // 450 / 150 is step 3; steps 1 and 2 were jumped over and get no call of their own.
    EXPECT_EQ(at(450, probe->calls), (Calls{"step 3"}));
    EXPECT_EQ(at(750, probe->calls), (Calls{"step 5"}));
    EXPECT_EQ(at(760, probe->calls), Calls{});
    EXPECT_EQ(at(1200, probe->calls), (Calls{"step 8", "beat 2"}));
    // A move backwards to a positive step counts as a new step too.
    EXPECT_EQ(at(900, probe->calls), (Calls{"step 6"}));
    // Step -4 is a multiple of four, yet neither a step nor a beat is called below zero; the beat
    // number still follows.
    EXPECT_EQ(at(-600, probe->calls), Calls{});
    EXPECT_EQ(probe->beat(), -1);
    EXPECT_EQ(at(450, probe->calls), (Calls{"step 3"}));
    EXPECT_EQ(at(600, probe->calls), (Calls{"step 4", "beat 1"}));
}

// At the exact time of a tempo change the state counts from it; the sub-state still from the
// entry before.
TEST_F(BeatStates, StateAndSubStateAtATempoChange) {
    Conductor::bpmChangeMap = {{16, 2400, 200}};
    auto probe = flx::make<BeatProbe>();
    game.enter(probe);
    auto sub = flx::make<SubBeatProbe>();
    // Keeps the state updating beneath the open sub-state, so that both can be compared in the
    // same frame.
    probe->persistentUpdate = true;
    probe->openSubState(sub);
    game.harness->frame();

    Conductor::changeBPM(200);
    at(2400, sub->calls);
    EXPECT_EQ(probe->step(), 16);
    // With the entry at 2400 not yet counted, the sub-state divides the whole time by the new step
    // length: 2400 / 75 = 32, hence beat 8. At 2475 it counts from the entry and drops back to 16
    // + 1 = 17.
    EXPECT_EQ(sub->step(), 32);
    EXPECT_EQ(sub->calls, (Calls{"beat 8"}));
    at(2475, sub->calls);
    EXPECT_EQ(probe->step(), 17);
    EXPECT_EQ(sub->step(), 17);
    EXPECT_EQ(sub->calls, Calls{}) << "the sub-state calls beatHit on a new fourth step only";
    at(2700, sub->calls);
    EXPECT_EQ(sub->calls, (Calls{"beat 5"}));
    EXPECT_EQ(probe->calls.back(), "beat 5");
}

TEST_F(BeatStates, RainbowCounterChangesOnEverySeventhUpdate) {
    auto probe = flx::make<BeatProbe>();
    game.enter(probe);
    flx::G::save.data()["fpsRain"] = true;
    // A static that outlives the state, so it is set here to make the first colour known.
    MusicBeatState::currentColor = 0;
    flx::FpsCounter& counter = *game.main->fpsCounter;
    counter.color = flx::Color::WHITE;
    game.harness->frames(5);
    EXPECT_EQ(counter.color, flx::Color::WHITE) << "six updates so far, the first before the setting";
    game.harness->frame();
    EXPECT_EQ(counter.color, flx::Color(0xFF9400D3));
    game.harness->frames(7);
    EXPECT_EQ(counter.color, flx::Color(0xFF4B0082));

    // This is the index of the next colour to show. Red is index 6, the last, after which the
    // index wraps to 0 for violet and is left at 1.
    MusicBeatState::currentColor = 6;
    game.harness->frames(7);
    EXPECT_EQ(counter.color, flx::Color(0xFFFF0000));
    game.harness->frames(7);
    EXPECT_EQ(counter.color, flx::Color(0xFF9400D3)) << "after red comes violet";
    EXPECT_EQ(MusicBeatState::currentColor, 1);
    flx::G::save.data().erase("fpsRain");
}

TEST_F(BeatStates, SavedCapIsReappliedAfterFocusReturns) {
    auto probe = flx::make<BeatProbe>();
    game.enter(probe);
    flx::G::save.data()["fpsCap"] = 60;
    game.harness->frame();
    EXPECT_EQ(game.main->getFPSCap(), 60);
    game.harness->setFocus(false);
    game.harness->frame();
    EXPECT_EQ(game.main->getFPSCap(), 10);
    game.harness->setFocus(true);
    game.harness->frame();
    EXPECT_EQ(game.main->getFPSCap(), 60) << "the engine's 120 lasts until the next update";
    flx::G::save.data().erase("fpsCap");
}
