#include "BuiltAssets.hpp"
#include "Boyfriend.hpp"
#include "Character.hpp"
#include "Conductor.hpp"
#include "Paths.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    std::string key;
    std::string atlas;  // description file under images/
    bool flipped;       // flipX on the opponent's side
};

const std::vector<Row> ROWS{
    {"bf", "BOYFRIEND.xml", true},
    {"bf-bad", "BOYFRIENDbad.xml", true},
    {"bf-car", "bfCar.xml", true},
    {"bf-christmas", "christmas/bfChristmas.xml", true},
    {"bf-pixel", "weeb/BOYFRIENDgreymiss.xml", true},
    {"bf-pixel-dead", "weeb/bf_pixel_dead.xml", true},
    {"bf-pixel2", "weeb/bfPixel.xml", true},
    {"dad", "DADDY_DEAREST.xml", false},
    {"gf", "GF_assets.xml", false},
    {"gf-bad", "GF_assets_bad.xml", false},
    {"gf-car", "gfCar.xml", false},
    {"gf-christmas", "christmas/gfChristmas.xml", false},
    {"gf-iphone", "GF_assets_iphone.xml", false},
    {"gf-pixel", "weeb/gfPixel.xml", false},
    {"mom-car", "momCar.xml", false},
    {"monster", "Monster_Assets.xml", false},
    {"monster-christmas", "christmas/monsterChristmas.xml", false},
    {"monster-iphone", "Monster_No_iphone.xml", false},
    {"parents-christmas", "christmas/mom_dad_christmas_assets.xml", false},
    {"pico", "Pico_QVX_assetss.xml", true},
    {"pico-bad", "Pico_bad.xml", true},
    {"senpai", "weeb/senpai.xml", false},
    {"senpai-angry", "weeb/senpai_angry.xml", false},
    {"senpai-angry-pixel", "weeb/senpai_pixel.xml", false},
    {"senpai-pixel", "weeb/senpai_pixel.xml", false},
    {"spirit", "weeb/spirit.xml", false},
    {"spirit-pixel", "weeb/spirit_pixel.txt", false},
    {"spirit-pixelnew", "weeb/spirit-pixelnew.xml", false},
    {"spirit-template", "weeb/spirit_template.xml", false},
    {"spooky", "spooky_kids_assets.xml", false},
};

const std::vector<int>& framesOf(const Character& c, const std::string& name) {
    static const std::vector<int> none;
    const flx::Animation* animation = c.animation.getByName(name);
    return animation ? animation->frames : none;
}

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override { Conductor::changeBPM(100); }
    BuiltAssets assets;
};

}  // namespace

TEST_F(CharacterTest, EveryKeyOfTheTable) {
    std::vector<std::string> keys;
    for (const Row& row : ROWS) keys.push_back(row.key);
    EXPECT_EQ(Character::keys(), keys);

    std::vector<std::string> skipped;
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.key);
        const std::string image = row.atlas.substr(0, row.atlas.rfind('.'));
        if (!flx::Assets::exists(Paths::image(image))) {
            skipped.push_back(row.key);
            continue;
        }
        Character opponent(100, 200, row.key);
        Character player(100, 200, row.key, true);

        ASSERT_TRUE(opponent.frames());
        EXPECT_TRUE(opponent.frames()->source().ends_with("images/" + row.atlas)) << opponent.frames()->source();
        EXPECT_FALSE(opponent.frames()->frames.empty());
        EXPECT_EQ(opponent.x, 100);
        EXPECT_EQ(opponent.y, 200);
        ASSERT_TRUE(opponent.animation.curAnim());

        // Every animation with an offset is in the atlas, and playing it applies its offset.
        EXPECT_FALSE(opponent.animOffsets.empty());
        const auto shownOffset = opponent.animOffsets.count(opponent.animation.name())
                                     ? opponent.animOffsets.at(opponent.animation.name())
                                     : flx::Point();
        EXPECT_EQ(opponent.offset, shownOffset) << opponent.animation.name();
        for (const auto& [name, offset] : opponent.animOffsets) {
            ASSERT_TRUE(opponent.animation.exists(name)) << name;
            EXPECT_FALSE(framesOf(opponent, name).empty()) << name;
            opponent.playAnim(name, true);
            EXPECT_EQ(opponent.animation.name(), name);
            EXPECT_EQ(opponent.offset, offset) << name;
        }

        EXPECT_EQ(opponent.flipX, row.flipped);
        EXPECT_EQ(player.flipX, !row.flipped);

        // On the player's side left and right trade frames, except for the "bf" keys; "pico" also
        // picks its left and right prefixes by side, so its frames come out as the opponent's.
        const bool traded = !row.key.starts_with("bf") && !row.key.starts_with("pico");
        for (const auto& [name, other] : std::vector<std::pair<std::string, std::string>>{
                 {"singLEFT", "singRIGHT"}, {"singRIGHT", "singLEFT"},
                 {"singLEFTmiss", "singRIGHTmiss"}, {"singRIGHTmiss", "singLEFTmiss"}}) {
            if (!opponent.animation.exists(name)) continue;
            EXPECT_EQ(framesOf(player, name), framesOf(opponent, traded ? other : name)) << name;
        }
        EXPECT_EQ(player.animOffsets, Character(0, 0, row.key).animOffsets) << "offsets stay with the names";
    }
    if (!skipped.empty()) {
        std::string list;
        for (const std::string& key : skipped) list += " " + key;
        std::cout << "no atlas yet for:" << list << "\n";
    }
}

TEST_F(CharacterTest, RowsWithOddSteps) {
    Character fallback(0, 0);
    EXPECT_EQ(fallback.curCharacter, "bf");
    EXPECT_FALSE(fallback.isPlayer);
    EXPECT_TRUE(fallback.flipX);
    EXPECT_EQ(fallback.animation.name(), "idle");

    Character dead(0, 0, "bf-pixel-dead");
    EXPECT_EQ(dead.animation.name(), "firstDeath") << "its closing dance asks for an idle it lacks";
    EXPECT_EQ(dead.offset, flx::Point(0, 0));
    EXPECT_EQ(framesOf(dead, "singUP"), framesOf(dead, "firstDeath"));
    EXPECT_FALSE(dead.antialiasing);
    EXPECT_NEAR(dead.scale.x, 6, 0.05);

    Character pixel2(0, 0, "bf-pixel2");
    EXPECT_EQ(pixel2.width, pixel2.frameWidth() * pixel2.scale.x - 100);
    EXPECT_EQ(pixel2.height, pixel2.frameHeight() * pixel2.scale.y - 100);

    Character car(0, 0, "gf-car");
    EXPECT_EQ(framesOf(car, "singUP").size(), 1u);
    EXPECT_FALSE(car.animOffsets.count("singUP"));
    EXPECT_FALSE(car.animation.exists("singLEFT"));
    car.playAnim("singUP");
    EXPECT_EQ(car.offset, flx::Point(0, 0));

    Character spooky(0, 0, "spooky");
    EXPECT_EQ(framesOf(spooky, "danceLeft").size(), 3u);
    EXPECT_EQ(framesOf(spooky, "danceRight").size(), 4u);
    EXPECT_EQ(spooky.animation.getByName("danceLeft")->frameRate, 12);

    Character gf(0, 0, "gf");
    const auto& beat = framesOf(gf, "danceLeft");
    ASSERT_EQ(beat.size(), 16u);
    EXPECT_EQ(gf.frames()->frames[std::size_t(beat[0])].name, "GF Dancing Beat0030");
    EXPECT_EQ(gf.frames()->frames[std::size_t(beat[1])].name, "GF Dancing Beat0000");
    EXPECT_EQ(framesOf(gf, "hairBlow").size(), 4u) << "the hair prefix is not read as the dance's";

    EXPECT_EQ(Character(0, 0, "monster-christmas").animOffsets.at("singDOWN"), flx::Point(-40, -94));
    EXPECT_EQ(Character(0, 0, "monster").animOffsets.at("singDOWN"), flx::Point(-30, -40));
}

TEST_F(CharacterTest, DanceAndHoldRules) {
    Character gf(0, 0, "gf");
    EXPECT_EQ(gf.animation.name(), "danceRight");
    EXPECT_TRUE(gf.danced);
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceLeft");
    gf.playAnim("singLEFT");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceLeft");
    gf.playAnim("singUP");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceLeft");
    gf.playAnim("hairBlow");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "hairBlow");
    gf.playAnim("hairFall");
    for (int i = 0; i < 100 && gf.animation.name() == "hairFall"; ++i) gf.update(0.05);
    EXPECT_EQ(gf.animation.name(), "danceRight");

    // At 100 bpm a step is 150 ms: "dad" holds 6.1 steps, the others 4, "bf" keys for ever.
    struct Case {
        std::string key;
        int updatesToIdle;  // of 0.25 s
    };
    for (const Case& c : std::vector<Case>{{"dad", 4}, {"monster", 3}, {"bf", 0}}) {
        SCOPED_TRACE(c.key);
        Character singer(0, 0, c.key);
        singer.playAnim("singUP");
        int updates = 0;
        while (singer.animation.name() == "singUP" && updates < 20) {
            singer.update(0.25);
            ++updates;
        }
        EXPECT_EQ(singer.animation.name(), c.updatesToIdle ? "idle" : "singUP");
        if (c.updatesToIdle) {
            EXPECT_EQ(updates, c.updatesToIdle);
        }
        EXPECT_EQ(singer.holdTimer, 0);
    }

    Character dad(0, 0, "dad");
    dad.playAnim("singLEFT");
    dad.playAnim("singUP-alt");
    EXPECT_EQ(dad.animation.name(), "singLEFT");
    EXPECT_EQ(dad.offset, flx::Point(0, 0));
}

TEST_F(CharacterTest, UnknownKeyHasNothingAndDrawsNothing) {
    std::vector<std::string> traces;
    flx::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    Character nobody(0, 0, "nobody", true);
    flx::Trace::setSink({});
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("nobody"), std::string::npos);
    EXPECT_FALSE(nobody.frames());
    EXPECT_FALSE(nobody.animation.curAnim());
    EXPECT_TRUE(nobody.animOffsets.empty());
    EXPECT_EQ(nobody.offset, flx::Point(0, 0));
    nobody.playAnim("singUP");
    nobody.dance();
    nobody.update(1);
    nobody.draw();
    Boyfriend lost(0, 0, "nobody");
    lost.update(1);
    lost.draw();
}

TEST_F(CharacterTest, BoyfriendMissDeathAndHoldTimer) {
    Boyfriend bf(0, 0);
    EXPECT_TRUE(bf.isPlayer);
    EXPECT_FALSE(bf.flipX);
    EXPECT_FALSE(bf.stunned);

    bf.playAnim("singUP");
    bf.update(0.5);
    bf.update(0.5);
    EXPECT_DOUBLE_EQ(bf.holdTimer, 1) << "no hold limit for the player";
    EXPECT_EQ(bf.animation.name(), "singUP");

    bf.playAnim("singLEFTmiss");
    bf.update(0.01);
    EXPECT_EQ(bf.animation.name(), "singLEFTmiss") << "a running miss is left alone";
    for (int i = 0; i < 200 && !bf.animation.curAnim()->finished; ++i) bf.update(0.05);
    EXPECT_EQ(bf.animation.name(), "singLEFTmiss");
    bf.update(0.001);
    EXPECT_EQ(bf.animation.name(), "idle");
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 10);
    bf.update(0.01);
    EXPECT_EQ(bf.holdTimer, 0);

    bf.playAnim("firstDeath");
    for (int i = 0; i < 200 && bf.animation.name() == "firstDeath"; ++i) bf.update(0.05);
    EXPECT_EQ(bf.animation.name(), "deathLoop");
    EXPECT_EQ(bf.offset, flx::Point(37, 5));

    bf.debugMode = true;
    bf.playAnim("singDOWNmiss");
    for (int i = 0; i < 100; ++i) bf.update(0.05);
    EXPECT_EQ(bf.animation.name(), "singDOWNmiss");
    EXPECT_EQ(bf.holdTimer, 0);
}
