/*
 * Checks PlayState's scoring helpers against tables of values, without stepping a frame. Three
 * helpers are called on the class itself; the ranking is asked of a play that is constructed but
 * never entered as a state. It depends on static counters as well as the play's own accuracy, so
 * both are set before it is called.
 */
#include "PlayState.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Worked through: 9.94 becomes 9.9, which is under 10, while -1000.06 becomes -1000.1, which is
// 30.1 from -970.0.
TEST(PlayState, NearlyEqualsRoundsToOneDecimalFirst) {
    struct Case {
        double a, b, tolerance;
        bool nearly;
    };
    for (const Case& c : std::vector<Case>{
             {0, 9.94, 10, true},
             {0, 9.96, 10, false},  // 10.0 apart is not closer than 10
             {-1000.05, -970.1, 30, true},  // halves go up: -1000.0 and -970.1
             {-1000.06, -970.0, 30, false},
         }) {
        EXPECT_EQ(PlayState::NearlyEquals(c.a, c.b, c.tolerance), c.nearly) << c.a << " " << c.b;
    }
}

TEST(PlayState, TruncateFloatRoundsHalfUp) {
    EXPECT_DOUBLE_EQ(PlayState::truncateFloat(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(PlayState::truncateFloat(12.3456, 2), 12.35);
    // A negative half also goes up, to -2; std::round would go away from zero, to -3.
    EXPECT_DOUBLE_EQ(PlayState::truncateFloat(-2.5, 0), -2);
}

TEST(PlayState, RankingLabelAndGrade) {
    struct Case {
        int misses, goods, bads, shits;
        double accuracy;
        std::string ranking;
    };
    PlayState play;
    for (const Case& c : std::vector<Case>{
             {0, 0, 0, 0, 100, "(MFC) AAAAA"},
             {0, 3, 0, 0, 99.5, "(GFC) AA:"},
             {0, 3, 1, 0, 99.5, "(FC) AA:"},
             {9, 0, 0, 0, 59, "(SDCB) D"},
             {10, 0, 0, 0, 93, "(Clear) AA"},
             {0, 0, 0, 0, 99.99, "(MFC) AAAA:"},
             {0, 0, 0, 0, 0, "N/A"},
         }) {
        // The counters are static and outlive a play, so every row sets all four.
        PlayState::misses = c.misses;
        PlayState::goods = c.goods;
        PlayState::bads = c.bads;
        PlayState::shits = c.shits;
        play.accuracy = c.accuracy;
        EXPECT_EQ(play.generateRanking(), c.ranking) << c.accuracy;
    }
    // Each grade from its floor up, the one below it just under.
    PlayState::misses = PlayState::goods = PlayState::bads = PlayState::shits = 0;
    // Must stay sorted from highest to lowest, since the loop expects the next entry's grade just
    // under each floor.
    const std::vector<std::pair<double, std::string>> floors{
        {99.9935, "AAAAA"}, {99.98, "AAAA:"}, {99.97, "AAAA."}, {99.955, "AAAA"}, {99.9, "AAA:"},
        {99.8, "AAA."},     {99.7, "AAA"},    {99, "AA:"},      {96.5, "AA."},    {93, "AA"},
        {90, "A:"},         {85, "A."},       {80, "A"},        {70, "B"},        {60, "C"},
    };
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const auto& [floor, grade] = floors[i];
        play.accuracy = floor;
        EXPECT_EQ(play.generateRanking(), "(MFC) " + grade) << floor;
        // The step is smaller than the narrowest gap, 0.01 between 99.98 and 99.97, so it lands in
        // the adjacent grade.
        play.accuracy = floor - 0.0005;
        EXPECT_EQ(play.generateRanking(), "(MFC) " + (i + 1 < floors.size() ? floors[i + 1].second : "D")) << floor;
    }
}

TEST(PlayState, RatingWindowsWithTheBandBetweenSickAndGood) {
    struct Case {
        double diff;
        std::string rating;
    };
    for (const Case& c : std::vector<Case>{
             {73, "sick"}, {73.4, "good"}, {74.9, "good"}, {76, "good"}, {84, "bad"}, {117, "shit"}}) {
        EXPECT_EQ(PlayState::ratingFor(c.diff), c.rating) << c.diff;
    }
}
