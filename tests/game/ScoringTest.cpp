#include "Conductor.hpp"
#include "LoadingState.hpp"
#include "Note.hpp"
#include "PlaySelection.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Timing points of an error of e ms with the time scale ts, as the accuracy model defines them.
double points(double e, double ts) {
    if (e <= 5 * ts) return 1;
    const double zero = 65 * std::pow(ts, 0.75);
    const double dev = 22.7 * std::pow(ts, 0.75);
    if (e <= zero) return std::erf((zero - e) / dev);
    if (e <= 180 * ts) return (e - zero) * -5.5 / (180 * ts - zero);
    return -5.5;
}

// A play of the tutorial in its countdown, whose judgement routines a test calls with notes of
// its own at the clock it sets.
class Scoring : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ScreenDriver::select("Tutorial");
        play = flx::make<PlayState>();
        driver.game.enter(LoadingState::getNextState(play));
    }

    void TearDown() override {
        testsupport::resetPlaySelection();
        PlayState::misses = PlayState::sicks = PlayState::goods = PlayState::bads = PlayState::shits = 0;
    }

    void setting(const char* key, bool on) { flx::G::save.data()[key] = on; }

    // A player's note `error` ms before the clock.
    flx::Ref<Note> noteOff(double error) {
        auto note = flx::make<Note>(Conductor::songPosition - error, 2, nullptr, false);
        note->mustPress = true;
        return note;
    }

    testsupport::ScreenDriver driver;
    flx::Ref<PlayState> play;
};

}  // namespace

// One hit or miss from a fresh count: health, score, the alternative score, combo, the rating
// counters and the accuracy points it gives.
TEST_F(Scoring, EachRatingAndAMiss) {
    struct Case {
        const char* rating;  // "miss" for a note gone past
        double error;
        bool etternaMode;
        double healthBefore;
        int comboBefore;
        double health;
        int score;
        int etternaScore;
        int combo;
        int misses;
        std::vector<int> counts;  // sicks, goods, bads, shits
    };
    const std::vector<Case> cases{
        {"sick", 0, false, 1, 5, 1.1, 350, 0, 6, 0, {1, 0, 0, 0}},
        {"sick", 8, false, 1.95, 0, 2.05, 350, 0, 1, 0, {1, 0, 0, 0}},  // the frame update caps it
        {"sick", 0, false, 2, 0, 2, 350, 0, 1, 0, {1, 0, 0, 0}},
        {"good", 80, false, 1, 0, 1.04, 200, 0, 1, 0, {0, 1, 0, 0}},
        {"good", 80, false, 2, 0, 2, 200, 0, 1, 0, {0, 1, 0, 0}},
        {"bad", 100, false, 1, 3, 0.94, 0, 0, 4, 0, {0, 0, 1, 0}},
        {"shit", 130, false, 1, 30, 0.8, -300, 0, 1, 1, {0, 0, 0, 1}},  // breaks the combo, then counts
        {"miss", 400, false, 1, 30, 0.96, -10, 0, 0, 1, {0, 0, 0, 0}},
        {"miss", 200, false, 1, 2, 0.96, -10, 0, 0, 1, {0, 0, 0, 0}},
        {"sick", 0, true, 1, 0, 1.1, 350, 350, 1, 0, {1, 0, 0, 0}},
        {"good", 80, true, 1, 0, 1.04, 200, -279, 1, 0, {0, 1, 0, 0}},  // 200 / -0.7174
        {"bad", 100, true, 1, 0, 0.94, 0, 0, 1, 0, {0, 0, 1, 0}},
        {"shit", 130, true, 1, 0, 0.8, -300, 97, 1, 1, {0, 0, 0, 1}},  // -300 / -3.1087
    };
    Conductor::songPosition = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rating) + " " + std::to_string(c.error) + (c.etternaMode ? " etterna" : ""));
        setting("etternaMode", c.etternaMode);
        PlayState& ps = *play;
        ps.health = c.healthBefore;
        ps.combo = c.comboBefore;
        ps.songScore = ps.etternaModeScore = ps.totalPlayed = 0;
        ps.totalNotesHit = ps.accuracy = 0;
        PlayState::misses = PlayState::sicks = PlayState::goods = PlayState::bads = PlayState::shits = 0;

        const flx::Ref<Note> note = noteOff(c.error);
        if (std::string(c.rating) == "miss") {
            ps.noteMiss(note->noteData, note);
        } else {
            ps.goodNoteHit(note);
            EXPECT_EQ(note->rating, c.rating);
        }
        EXPECT_NEAR(ps.health, c.health, 1e-9);
        EXPECT_EQ(ps.songScore, c.score);
        EXPECT_EQ(ps.etternaModeScore, c.etternaScore);
        EXPECT_EQ(ps.combo, c.combo);
        EXPECT_EQ(PlayState::misses, c.misses);
        EXPECT_EQ((std::vector<int>{PlayState::sicks, PlayState::goods, PlayState::bads, PlayState::shits}), c.counts);
        const double expectedPoints = points(c.error, c.etternaMode ? 1 : 1.7);
        EXPECT_NEAR(ps.totalNotesHit, expectedPoints, 1e-6);
        EXPECT_EQ(ps.totalPlayed, 1);
        EXPECT_NEAR(ps.accuracy, std::max(0.0, expectedPoints * 100), 1e-4);
    }
    setting("etternaMode", false);
}

// A note that scrolls past the line unhit costs 0.075 and then the miss's own 0.04.
TEST_F(Scoring, ANoteGonePastCostsHealthTwice) {
    flx::Ref<Note> first;
    for (const flx::Ref<Note>& note : play->unspawnNotes) {
        if (note->mustPress && !note->isSustainNote) {
            first = note;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(driver.runUntil([&] { return !first->exists; }, first->strumTime / 1000 + 8));
    EXPECT_NEAR(play->health, 1 - 0.115, 1e-9);
    EXPECT_EQ(PlayState::misses, 1);
    EXPECT_EQ(play->songScore, -10);
    EXPECT_EQ(play->combo, 0);
    EXPECT_EQ(play->totalPlayed, 1);
    // Judged at the moment it left the top of the screen (not at the clock of the frame that saw
    // it gone), so a replay played at another frame rate judges it alike.
    const double pixelsPerMs = 0.45 * std::round(PlayState::SONG->speed() * 100) / 100;
    const double leftAfter = (play->strumLine->y + first->height) / pixelsPerMs;
    EXPECT_NEAR(play->totalNotesHit, points(leftAfter, 1.7), 1e-6);
}

TEST_F(Scoring, ScoreLineOfEachSetting) {
    struct Case {
        bool accuracyDisplay, etternaMode, npsDisplay, offsetTesting;
        int songScore, etternaScore, misses, goods;
        double accuracy;
        std::string line;
    };
    const std::vector<Case> cases{
        {true, false, false, false, 350, 0, 0, 0, 100, "Score:350 | Combo Breaks:0 | Accuracy:100% | (MFC) AAAAA"},
        {true, false, false, false, 550, 0, 0, 2, 98.456, "Score:550 | Combo Breaks:0 | Accuracy:98.46% | (GFC) AA."},
        {true, false, false, false, -120, 0, 12, 0, 0, "Score:-120 | Combo Breaks:12 | Accuracy:0% | N/A"},
        {true, true, false, false, 550, -279, 0, 2, 98.5, "Score:0 (550) | Combo Breaks:0 | Accuracy:98.5% | (GFC) AA."},
        {true, true, false, false, 240, 421, 3, 0, 61.25, "Score:421 (240) | Combo Breaks:3 | Accuracy:61.25% | (SDCB) C"},
        {true, false, true, false, 350, 0, 0, 0, 100, "NPS: 4 | Score:350 | Combo Breaks:0 | Accuracy:100% | (MFC) AAAAA"},
        {false, true, false, false, -310, 421, 1, 0, 50, "Score:-310"},
        {false, false, true, false, -310, 0, 1, 0, 50, "NPS: 4 | Score:-310"},
        {true, false, true, true, 350, 0, 0, 0, 100, "Suggested Offset: 23.45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        setting("accuracyDisplay", c.accuracyDisplay);
        setting("etternaMode", c.etternaMode);
        setting("npsDisplay", c.npsDisplay);
        PlayState::offsetTesting = c.offsetTesting;
        play->offsetTest = 23.45;
        play->songScore = c.songScore;
        play->etternaModeScore = c.etternaScore;
        play->accuracy = c.accuracy;
        play->nps = 4;
        play->currentFrames = 0;
        PlayState::misses = c.misses;
        PlayState::goods = c.goods;
        driver.game.harness->frame();
        EXPECT_EQ(play->scoreTxt->text(), c.line);
    }
    PlayState::offsetTesting = false;
    setting("etternaMode", false);
    setting("npsDisplay", false);
}

// The figure counts the hits of the last two seconds, halved, once every fpsCap + 1 frames.
TEST_F(Scoring, NotesPerSecondOfTheLastTwoSeconds) {
    using namespace std::chrono;
    const double now = double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    const int cap = int(flx::G::save.getNumber("fpsCap").value_or(0));
    ASSERT_GT(cap, 0);
    flx::G::save.data()["npsDisplay"] = true;
    flx::G::save.data()["accuracyDisplay"] = false;
    play->notesHitArray = {now - 2600, now - 2300, now - 2100, now - 1500, now - 900, now - 400, now - 300, now - 100,
                           now - 50};
    play->currentFrames = cap - 1;
    driver.game.harness->frame();
    EXPECT_EQ(play->nps, 0) << "not refreshed before the count reaches the cap";
    EXPECT_EQ(play->currentFrames, cap);
    driver.game.harness->frame();
    EXPECT_EQ(play->nps, 3) << "six recent hits";
    EXPECT_EQ(play->notesHitArray.size(), 6u);
    EXPECT_EQ(play->currentFrames, 0);
    EXPECT_EQ(play->scoreTxt->text(), "NPS: 3 | Score:0");

    // A hit adds the moment it came at.
    Conductor::songPosition = 5000;
    play->goodNoteHit(noteOff(0));
    EXPECT_EQ(play->notesHitArray.size(), 7u);
    EXPECT_NEAR(play->notesHitArray.back(), now, 1000);
    flx::G::save.data()["npsDisplay"] = false;
}
