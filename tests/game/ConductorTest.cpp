/*
 * Checks the tempo arithmetic and the tempo map that Conductor builds from a chart. Small JSON
 * charts are put together as text, parsed by Song and handed to mapBPMChanges, and the tests then
 * read the resulting entries from bpmChangeMap. Tempo and map are static state shared by the
 * tests, so each test sets or rebuilds what it reads before checking it.
 */
#include "Conductor.hpp"
#include "Song.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The tempo is pasted in as text, so a fractional value such as 150.5 reaches the parser
// unchanged. An empty sections string gives an empty notes array.
SongData chartWith(const std::string& chartBpm, const std::string& sections) {
    return Song::parseJSONshit(R"({"song":{"song":"Test","speed":1,"bpm":)" + chartBpm + R"(,"notes":[)" + sections + "]}}");
}

std::string section(int steps, bool change, double bpm) {
    return "{\"lengthInSteps\":" + std::to_string(steps) + ",\"changeBPM\":" + (change ? "true" : "false") +
           ",\"bpm\":" + std::to_string(bpm) + ",\"sectionNotes\":[]}";
}

}  // namespace

TEST(Conductor, ChangeBpmSetsBeatAndStepLengths) {
    struct Case { int bpm; double crochet; double step; };
    // A beat lasts 60000 / bpm milliseconds and a step is a quarter of that: 150 gives 400 and
    // 100.
    for (const Case& c : {Case{100, 600, 150}, Case{150, 400, 100}, Case{120, 500, 125}, Case{200, 300, 75}}) {
        Conductor::changeBPM(c.bpm);
        EXPECT_EQ(Conductor::bpm, c.bpm);
        EXPECT_DOUBLE_EQ(Conductor::crochet, c.crochet);
        EXPECT_DOUBLE_EQ(Conductor::stepCrochet, c.step);
    }
    EXPECT_NEAR(Conductor::safeZoneOffset, 166.66666666666666, 1e-12);
}

TEST(Conductor, TempoMapMarksWhereEachNewTempoStarts) {
    Conductor::changeBPM(100);
    // At 100 a step lasts 150 ms, so the first change falls at 16 * 150 = 2400. The repeated 200
    // adds no entry, and its two sections last 32 * 75 = 2400 more, which puts the return to 100
    // at step 48 and 4800 ms.
    Conductor::mapBPMChanges(chartWith("100", section(16, false, 100) + "," + section(16, true, 200) + "," +
                                                  section(16, true, 200) + "," + section(8, true, 100)));
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 2u);
    EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, 16);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, 2400);
    EXPECT_EQ(Conductor::bpmChangeMap[0].bpm, 200);
    EXPECT_EQ(Conductor::bpmChangeMap[1].stepTime, 48);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[1].songTime, 4800);
    EXPECT_EQ(Conductor::bpmChangeMap[1].bpm, 100);
    EXPECT_EQ(Conductor::bpm, 100) << "mapping leaves the current tempo alone";
}

// Each section adds its own length in steps, so a change after short sections starts earlier.
TEST(Conductor, TempoMapCountsEachSectionsOwnLength) {
    struct Case { std::vector<int> steps; int stepTime; double songTime; };
    // Times use the chart's 150 ms step: {8, 12} gives 20 steps and 3000 ms.
    for (const Case& c : {Case{{8}, 8, 1200}, Case{{12}, 12, 1800}, Case{{8, 12}, 20, 3000}, Case{{16, 4}, 20, 3000}}) {
        std::string sections;
        for (int steps : c.steps) sections += section(steps, false, 100) + ",";
        Conductor::mapBPMChanges(chartWith("100", sections + section(16, true, 200)));
        ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
        EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, c.stepTime) << sections;
        EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, c.songTime) << sections;
    }
}

TEST(Conductor, TempoMapEdgeCases) {
    Conductor::mapBPMChanges(chartWith("100", section(16, true, 150)));
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, 0);
    EXPECT_EQ(Conductor::bpmChangeMap[0].bpm, 150);

    Conductor::mapBPMChanges(chartWith("100", section(16, false, 200) + "," + section(16, true, 120)));
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, 2400) << "a section without changeBPM keeps the tempo";

    // The previous call left one entry, so an empty result also shows that the map is rebuilt, not
    // appended to.
    Conductor::mapBPMChanges(chartWith("100", ""));
    EXPECT_TRUE(Conductor::bpmChangeMap.empty());

    Conductor::mapBPMChanges(chartWith("150.5", section(16, true, 150.5)));
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u) << "150.5 differs from the whole chart tempo 150";
    EXPECT_EQ(Conductor::bpmChangeMap[0].bpm, 150);

    // A section tempo of 0 is allowed: later times stop being finite, without undefined behaviour.
    Conductor::mapBPMChanges(chartWith("100", section(16, true, 0) + "," + section(16, true, 100)));
    // The first entry starts at step 0. Sixteen steps of infinite length then precede the second.
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 2u);
    EXPECT_FALSE(std::isfinite(Conductor::bpmChangeMap[1].songTime));
}

TEST(Conductor, TempoMapStepCountStopsAtTheIntRange) {
    struct Case { std::vector<long long> lengths; int stepTime; };
    // Lengths are long long because 12147483640 does not fit in an int. Totals must stick at the
    // nearer limit, not wrap: INT_MIN followed by -1 stays INT_MIN.
    for (const Case& c : {Case{{1, 12147483640}, INT_MAX}, Case{{INT_MAX, INT_MAX, 5}, INT_MAX},
                          Case{{-1, -12147483640}, INT_MIN}, Case{{INT_MIN, -1}, INT_MIN}}) {
        std::string sections;
        for (long long length : c.lengths) sections += "{\"lengthInSteps\":" + std::to_string(length) + "},";
        Conductor::mapBPMChanges(Song::parseJSONshit(R"({"song":{"bpm":1,"speed":1,"notes":[)" + sections +
                                                     R"({"changeBPM":true,"bpm":2}]}})"));
        ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u) << sections;
        EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, c.stepTime) << sections;
    }
}
