/*
 * Plays short made-up charts live and checks hits, misses, health and scrolling. start() replaces
 * the notes of the tutorial's chart before the play state is built from it and keeps references to
 * the player's notes; runTo then advances the game to a song time and setLanes changes the keys
 * there. The results are read from those notes and from the play's counters.
 */
#include "Conductor.hpp"
#include "LoadingState.hpp"
#include "Note.hpp"
#include "PlaySelection.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"

#include "flx/core/G.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Indexed by lane, 0 to 3 from left to right.
const std::array<int, 4> LANE_KEYS{SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT};

// Live plays of the tutorial's chart holding only the notes a test gives, all the player's.
class PlayNotes : public ::testing::Test {
protected:
    // The scroll speed goes back to 1, the value at which the chart's own speed applies.
    void TearDown() override {
        testsupport::resetPlaySelection();
        flx::G::save.data()["scrollSpeed"] = 1;
    }

    // Notes as [time, lane, hold length].
    PlayState& start(const nlohmann::json& sectionNotes, double speed = 1) {
        testsupport::ScreenDriver::select("Tutorial");
        auto& chart = PlayState::SONG->json();
        chart["speed"] = speed;
        // Each section is emptied, and then the first alone gets the test's notes. Marking it as
        // the player's section makes lanes 0 to 3 the player's.
        for (auto& section : chart["notes"]) section["sectionNotes"] = nlohmann::json::array();
        chart["notes"][0]["mustHitSection"] = true;
        chart["notes"][0]["sectionNotes"] = sectionNotes;
        play = flx::make<PlayState>();
        driver.game.enter(LoadingState::getNextState(play));
        // Collected before the song runs, while the notes still wait in unspawnNotes. Holding
        // references lets a test inspect a note after the play has dropped it.
        playerNotes.clear();
        for (const flx::Ref<Note>& note : play->unspawnNotes) {
            if (note->mustPress) playerNotes.push_back(note);
        }
        return *play;
    }

    void runTo(double songMs) {
        ASSERT_TRUE(driver.runUntil([songMs] { return Conductor::songPosition >= songMs; }, 20)) << songMs;
    }

    // All the key changes are made before the single frame, so a chord arrives in one update.
    void setLanes(const std::vector<int>& lanes, bool down) {
        for (int lane : lanes) {
            down ? driver.game.harness->pressKey(LANE_KEYS[std::size_t(lane)])
                 : driver.game.harness->releaseKey(LANE_KEYS[std::size_t(lane)]);
        }
        driver.game.harness->frame();
    }

    testsupport::ScreenDriver driver;
    flx::Ref<PlayState> play;
    std::vector<flx::Ref<Note>> playerNotes;
};

}  // namespace

TEST_F(PlayNotes, APressInAChordHitsOnlyTheNotesOfItsLanes) {
    struct Case {
        const char* name;
        nlohmann::json notes;
        std::vector<int> pressed;
        std::set<int> hit;
    };
    const std::vector<Case> cases{
        {"one lane of two", {{900, 0, 0}, {900, 1, 0}}, {0}, {0}},
        {"the other lane of two", {{900, 0, 0}, {900, 1, 0}}, {1}, {1}},
        {"both lanes of two", {{900, 0, 0}, {900, 1, 0}}, {0, 1}, {0, 1}},
        {"two lanes of three", {{900, 0, 0}, {900, 2, 0}, {900, 3, 0}}, {3, 2}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.notes);
        // Three milliseconds before the notes are due, close enough for each hit to count as a
        // sick.
        runTo(897);
        setLanes(c.pressed, true);
        setLanes(c.pressed, false);
        std::set<int> hit;
        for (const flx::Ref<Note>& note : playerNotes) {
            if (note->wasGoodHit) hit.insert(note->noteData);
        }
        // Comparing sets makes the order of pressing irrelevant: {3, 2} must hit the same notes as
        // {2, 3}.
        EXPECT_EQ(hit, c.hit);
        EXPECT_EQ(PlayState::sicks, int(c.hit.size()));
    }
}

// Every piece of a hold that scrolls past unhit costs its health and is a miss, as a note is.
TEST_F(PlayNotes, HoldPiecesGonePastUnhitCostHealthAndCountAsMisses) {
    struct Case {
        const char* name;
        std::optional<double> pressAt;
        std::optional<double> releaseAt;
        bool piecesMissed;
    };
    const std::vector<Case> cases{
        {"held through", 897, 1700, false},
        {"let go after the head", 897, 940, true},
        {"never pressed", std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayState& ps = start({{900, 0, 600}});
        const int pieces = int(std::ranges::count_if(playerNotes, [](const flx::Ref<Note>& note) { return note->isSustainNote; }));
        // The hold is cut into one piece per step: 600 / 150 = 4. The expected misses below are
        // built on this number.
        ASSERT_EQ(pieces, 4) << "600 ms at 150 ms a step";
        if (c.pressAt) {
            runTo(*c.pressAt);
            setLanes({0}, true);
            runTo(*c.releaseAt);
            setLanes({0}, false);
        }
        // The hold ends at 1500, so by 3000 its last piece has been either hit or missed.
        runTo(3000);
        // Never pressed gives the head plus four pieces, 5; let go early gives 4; held through
        // gives 0.
        const int misses = (c.pressAt ? 0 : 1) + (c.piecesMissed ? pieces : 0);
        EXPECT_EQ(PlayState::misses, misses);
        EXPECT_EQ(ps.totalPlayed, 1 + pieces);
        // A sick head gives 0.1; each note or piece gone past costs 0.075 and its miss 0.04.
        EXPECT_NEAR(ps.health, 1 + (c.pressAt ? 0.1 : 0) - misses * 0.115, 1e-9);
    }
}

// Notes come in 1500 ms ahead of their time, below the screen even at a slow speed, and scroll at
// the speed rounded to two decimals: the chart's, or the player's own when it is set.
TEST_F(PlayNotes, NotesComeInAheadOfTheirTimeAndScrollAtTheRoundedSpeed) {
    struct Case {
        double chartSpeed;
        double savedSpeed;
        double speed;
    };
    // A saved speed of 1 leaves the chart's 1.237 in force, rounded to 1.24. A saved 1.346
    // replaces the chart's 2.5 and becomes 1.35.
    for (const Case& c : {Case{1.237, 1, 1.24}, Case{2.5, 1.346, 1.35}, Case{1, 1.1, 1.1}}) {
        SCOPED_TRACE(c.chartSpeed);
        flx::G::save.data()["scrollSpeed"] = c.savedSpeed;
        PlayState& ps = start({{4000, 0, 0}}, c.chartSpeed);
        const flx::Ref<Note> note = playerNotes.front();
        // 10 ms on either side of the 1500 ms mark, so the note must enter the play between the
        // two checks.
        runTo(4000 - 1510);
        EXPECT_FALSE(ps.notes->contains(note));
        runTo(4000 - 1490);
        ASSERT_TRUE(ps.notes->contains(note));
        // The distance below the strum line is the time left × 0.45 × speed. With 1490 ms left at
        // speed 1.1 that is about 738 pixels.
        EXPECT_NEAR(note->y - ps.strumLine->y, (4000 - Conductor::songPosition) * 0.45 * c.speed, 1e-6);
        EXPECT_GT(note->y, flx::G::height) << "out of sight as it comes in";
    }
}
