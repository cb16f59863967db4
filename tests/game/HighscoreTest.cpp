/*
 * Checks how scores are keyed, kept and written to the save. Scores live in a static map and are
 * mirrored under "songScores" on disk, so the cases compare both: the map for what the game sees,
 * the file for whether a flush took place.
 */
#include "Highscore.hpp"

#include "TempSaveSlot.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Json = nlohmann::json;

// The map is static and outlives a test, so it is emptied on both sides of each one to keep scores
// from leaking between cases.
class HighscoreTest : public ::testing::Test {
protected:
    void SetUp() override { Highscore::songScores.clear(); }
    void TearDown() override { Highscore::songScores.clear(); }

    TempSaveSlot slot;
};

TEST(Highscore, FormatSongAddsTheDifficultySuffix) {
    struct Case {
        int diff;
        const char* key;
    };
    // Only 0 and 2 add a suffix; values outside the range, such as 3 and -1, give the plain name
    // just as 1 does.
    const Case cases[] = {{0, "Bopeebo-easy"}, {1, "Bopeebo"}, {2, "Bopeebo-hard"}, {3, "Bopeebo"}, {-1, "Bopeebo"}};
    for (const Case& c : cases) EXPECT_EQ(Highscore::formatSong("Bopeebo", c.diff), c.key) << c.diff;
}

TEST_F(HighscoreTest, OnlyABetterScoreIsStoredAndEachStoreIsFlushed) {
    Highscore::saveScore("Bopeebo", 5000, 1);
    EXPECT_EQ(slot.onDisk()["songScores"], (Json{{"Bopeebo", 5000}}));

    // A change that is not flushed tells whether a later call flushes.
    flx::G::save.data()["downscroll"] = true;
    // One lower and one equal score: neither may replace 5000, and neither may write the file,
    // which the absent "downscroll" shows.
    Highscore::saveScore("Bopeebo", 4000, 1);
    Highscore::saveScore("Bopeebo", 5000, 1);
    EXPECT_EQ(Highscore::songScores, (std::map<std::string, int>{{"Bopeebo", 5000}}));
    EXPECT_FALSE(slot.onDisk().contains("downscroll"));

    Highscore::saveWeekScore(1, 900, 2);
    Highscore::saveScore("Bopeebo", 5001, 1);
    Json disk = slot.onDisk();
    EXPECT_EQ(disk["songScores"], (Json{{"Bopeebo", 5001}, {"week1-hard", 900}}));
    EXPECT_EQ(disk["downscroll"], true);
}

TEST_F(HighscoreTest, ReadingAScoreNeverPlayedStoresZero) {
    // Reading has a side effect: a missing key is stored as 0 and flushed, under the same suffixed
    // key that saving would use.
    EXPECT_EQ(Highscore::getScore("Fresh", 0), 0);
    EXPECT_EQ(Highscore::getWeekScore(3, 1), 0);
    EXPECT_EQ(slot.onDisk()["songScores"], (Json{{"Fresh-easy", 0}, {"week3", 0}}));
    Highscore::setScore("week3", 12);
    // Difficulty 1 adds no suffix, so the score set directly under "week3" is the one found.
    EXPECT_EQ(Highscore::getWeekScore(3, 1), 12);
}

TEST_F(HighscoreTest, LoadTakesOnlyASavedMap) {
    Highscore::songScores = {{"Tutorial", 7}};
    struct Case {
        const char* name;
        Json saved;
        std::map<std::string, int> scores;
    };
    // The order matters, because the map is not reset between cases: the first two expect the
    // Tutorial score to survive, and the third replaces it. In the last, the text entry is dropped
    // and the numeric one is kept.
    const Case cases[] = {
        {"absent", Json(), {{"Tutorial", 7}}},
        {"not a map", Json::array({1, 2}), {{"Tutorial", 7}}},
        {"a map", {{"Bopeebo-hard", 3000}, {"week1", 12.0}}, {{"Bopeebo-hard", 3000}, {"week1", 12}}},
        {"a map with a wrong entry", {{"Fresh", "lots"}, {"Dadbattle", 10}}, {{"Dadbattle", 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flx::G::save.data()["songScores"] = c.saved;
        // Flushed before the restart, so the value is on disk by the time load runs.
        ASSERT_TRUE(flx::G::save.flush());
        slot.restart();
        Highscore::load();
        EXPECT_EQ(Highscore::songScores, c.scores);
    }
}

}  // namespace
