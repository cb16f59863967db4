#include "VornEngineData.hpp"

#include "TempSaveSlot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

using Json = nlohmann::json;

class VornEngineDataTest : public ::testing::Test {
protected:
    void initSave() {
        VornEngineData::initSave([this](double cap) { appliedCaps.push_back(cap); });
    }

    TempSaveSlot slot;
    std::vector<double> appliedCaps;
};

TEST_F(VornEngineDataTest, FreshSaveGetsEveryDefaultWithoutAFlush) {
    initSave();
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
    const Case cases[] = {
        {290, 290}, {285, 285}, {60, 60}, {144, 144}, {59.5, 120}, {291, 120}, {50, 120}, {"abc", 120}, {-1, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        flx::G::save.data()["fpsCap"] = c.stored;
        ASSERT_TRUE(flx::G::save.flush());
        slot.restart();
        appliedCaps.clear();
        initSave();
        EXPECT_EQ(flx::G::save.data()["fpsCap"], c.afterRestart);
        EXPECT_EQ(appliedCaps, std::vector<double>{c.afterRestart});
    }
}

}  // namespace
