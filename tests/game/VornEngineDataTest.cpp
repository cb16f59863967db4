/*
 * Checks what initSave leaves in the shared save data when that data is empty, partly filled or
 * out of range. The fixture passes a callback that records the frame caps it is given, so a test
 * sees the applied value beside the stored one. The restart tests share one path: store a value,
 * flush it, restart the slot, run initSave, compare.
 */
#include "VornEngineData.hpp"

#include "TempSaveSlot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

class VornEngineDataTest : public ::testing::Test {
protected:
    // The callback appends to appliedCaps, so the vector shows how often a cap was reported as
    // well as its value.
    void initSave() {
        VornEngineData::initSave([this](double cap) { appliedCaps.push_back(cap); });
    }

    TempSaveSlot slot;
    std::vector<double> appliedCaps;
};

TEST_F(VornEngineDataTest, FreshSaveGetsEveryDefaultWithoutAFlush) {
    initSave();
    // The whole object is compared, so an extra key fails as surely as an absent one. Integers
    // here match doubles of equal value.
    const Json expected = {
        {"newInput", true},      {"downscroll", false},  {"dfjk", false},      {"accuracyDisplay", true},
        {"offset", 0},           {"songPosition", false}, {"etternaMode", false}, {"fps", false},
        {"changedHitX", -1},     {"changedHitY", -1},    {"changedHit", false}, {"fpsRain", false},
        {"fpsCap", 120},         {"scrollSpeed", 1},     {"npsDisplay", false},
    };
    EXPECT_EQ(flx::G::save.data(), expected);
    EXPECT_EQ(appliedCaps, std::vector<double>{120});
    EXPECT_FALSE(std::filesystem::exists(flx::G::save.filePath()));
}

TEST_F(VornEngineDataTest, StoredSettingsStayAndWrongTypesGetTheirDefault) {
    Json& data = flx::G::save.data();
    data["changedHit"] = true;
    data["downscroll"] = true;
    data["offset"] = 12.5;
    data["scrollSpeed"] = 2.4;
    data["newInput"] = "yes";
    data["fps"] = nullptr;
    initSave();
    // Asked with contains, as operator[] would insert a null under the key. With changedHit
    // already stored the two positions are not filled in, unlike in a fresh save.
    EXPECT_FALSE(data.contains("changedHitX"));
    EXPECT_FALSE(data.contains("changedHitY"));
    EXPECT_EQ(data["changedHit"], true);
    EXPECT_EQ(data["downscroll"], true);
    EXPECT_EQ(data["offset"], 12.5);
    EXPECT_EQ(data["scrollSpeed"], 2.4);
    EXPECT_EQ(data["newInput"], true);
    EXPECT_EQ(data["fps"], false);
    EXPECT_FALSE(data.contains("songScores"));
}

TEST_F(VornEngineDataTest, FpsCapsTheOptionsOfferSurviveARestart) {
    struct Case {
        Json stored;
        double afterRestart;
    };
    // 60 and 290 are kept, while 59.5 and 291, just past them, fall back to 120, as the string
    // does.
    const Case cases[] = {
        {290, 290}, {285, 285}, {60, 60}, {144, 144}, {59.5, 120}, {291, 120}, {50, 120}, {"abc", 120}, {-1, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        flx::G::save.data()["fpsCap"] = c.stored;
        ASSERT_TRUE(flx::G::save.flush());
        slot.restart();
        // Emptied for each case, so the last check also proves that the cap was reported exactly
        // once after this restart.
        appliedCaps.clear();
        initSave();
        EXPECT_EQ(flx::G::save.data()["fpsCap"], c.afterRestart);
        EXPECT_EQ(appliedCaps, std::vector<double>{c.afterRestart});
    }
}

// A number the options menu cannot set reads as missing, so no song plays with its notes off
// the screen; every number the menu can set is kept.
TEST_F(VornEngineDataTest, SavedNumbersOutsideWhatTheMenuSetsGetTheirDefault) {
    struct Case {
        const char* key;
        Json stored;
        Json afterRestart;
    };
    // The offset rows stand on both sides of each limit: 21474836.47 is kept and 21474836.48
    // refused, -21474836.48 kept and -21474836.49 refused.
    std::vector<Case> cases{
        {"scrollSpeed", -1e308, 1},
        {"scrollSpeed", 1e308, 1},
        {"scrollSpeed", 0, 1},
        {"scrollSpeed", 0.99, 1},
        {"scrollSpeed", 10.01, 1},
        {"scrollSpeed", -5, 1},
        {"offset", 1e300, 0},
        {"offset", -1e300, 0},
        {"offset", 21474836.48, 0},
        {"offset", -21474836.49, 0},
        {"offset", INT64_MAX, 0},
        {"offset", UINT64_MAX, 0},
        {"offset", 21474836.47, 21474836.47},
        {"offset", -21474836.48, -21474836.48},
        {"offset", -0.37, -0.37},
        {"offset", 166.25, 166.25},
        {"offset", 0, 0},
        {"fpsCap", 1e308, 120},
        {"fpsCap", -1e308, 120},
    };
    // Every speed the menu's tenths reach on the way up to 10 and back down to 1.
    double speed = 1;
    // speed carries its rounding error from step to step and from the rising pass into the falling
    // one, so the sums themselves are stored, not tidy tenths.
    for (double step : {0.1, -0.1}) {
        // From 1 to 10 is 90 steps of 0.1; one more runs into the limit, where clamp holds it.
        for (int i = 0; i < 91; ++i) {
            speed = std::clamp(speed + step, 1.0, 10.0);
            cases.push_back({"scrollSpeed", speed, speed});
        }
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored.dump());
        flx::G::save.data()[c.key] = c.stored;
        ASSERT_TRUE(flx::G::save.flush());
        slot.restart();
        initSave();
        EXPECT_EQ(flx::G::save.data()[c.key], c.afterRestart);
    }
}

}  // namespace
