/*
 * Builds the characters of a table through the game's own Character class and compares what comes
 * out with the table's rows. A row gives the atlas, the flip and the animations, and framesNamed
 * works out from the loaded atlas which frames an animation has to hold, so the table needs no
 * frame positions. The fixture loads the generated libraries and sets the tempo before a test body
 * runs, and the hold times rest on that tempo. The tests after the table walk cover what a row
 * can't say: dancing, holding, missing, dying and an unknown key.
 */
#include "BuiltAssets.hpp"
#include "Boyfriend.hpp"
#include "Character.hpp"
#include "Conductor.hpp"

#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// One animation as the character table gives it: no indices means added by prefix; no offset
// means no entry is recorded.
struct Anim {
    std::string name;
    std::string prefix;
    bool loop = false;
    // An explicit (0, 0) is not the same as no value: the first demands an entry in animOffsets,
    // the second demands that there is none.
    std::optional<flx::Point> offset;
    // The order counts, since index lists are compared unsorted.
    std::vector<int> indices = {};
    // Being last, it can be given only after the indices, as the "spooky" dances do with 12.
    double fps = 24;
};

// One character key with what it must look like when built on the opponent's side; the player's
// side is derived from it in the table walk.
struct Row {
    std::string key;
    std::string atlas;  // description file under images/
    bool flipped;       // flipX on the opponent's side
    std::vector<Anim> anims;
};

// Both ends are included, so span(0, 12) gives 13 numbers. With from above to the list is empty,
// which an Anim would take as "added by prefix".
std::vector<int> span(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(i);
    return numbers;
}

// The left list is a copy, so the operands stay as they were. Callers write std::vector<int>{30}
// in full because a bare braced list can't be an operand of +; {30} + span(0, 14) gives 16
// numbers, 30 first.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The count must not exceed the list's size, or the end iterator would lie outside it.
std::vector<Anim> first(std::size_t count, const std::vector<Anim>& anims) {
    return {anims.begin(), anims.begin() + std::ptrdiff_t(count)};
}

// Changes its own copy, so MONSTER keeps its offset when "monster-christmas" takes another. A name
// that isn't in the list changes nothing.
std::vector<Anim> withOffset(std::vector<Anim> anims, const std::string& name, flx::Point offset) {
    for (Anim& anim : anims) {
        if (anim.name == name) anim.offset = offset;
    }
    return anims;
}

// The order matters to first(): 9 entries reach as far as singDOWNmiss and 10 add hey. The 0 that
// ends prefixes such as "BF NOTE UP0" keeps the "BF NOTE UP MISS" frames out of the plain sing
// animation, since a prefix takes every frame name that begins with it.
const std::vector<Anim> BF{
    {"idle", "BF idle dance", false, flx::Point(-5, 0)},
    {"singUP", "BF NOTE UP0", false, flx::Point(-29, 27)},
    {"singLEFT", "BF NOTE LEFT0", false, flx::Point(12, -6)},
    {"singRIGHT", "BF NOTE RIGHT0", false, flx::Point(-38, -7)},
    {"singDOWN", "BF NOTE DOWN0", false, flx::Point(-10, -50)},
    {"singUPmiss", "BF NOTE UP MISS", false, flx::Point(-29, 27)},
    {"singLEFTmiss", "BF NOTE LEFT MISS", false, flx::Point(12, 24)},
    {"singRIGHTmiss", "BF NOTE RIGHT MISS", false, flx::Point(-30, 21)},
    {"singDOWNmiss", "BF NOTE DOWN MISS", false, flx::Point(-11, -19)},
    {"hey", "BF HEY", false, flx::Point(7, 4)},
    {"firstDeath", "BF dies", false, flx::Point(37, 11)},
    {"deathLoop", "BF Dead Loop", true, flx::Point(37, 5)},
    {"deathConfirm", "BF Dead confirm", false, flx::Point(37, 69)},
    {"scared", "BF idle shaking", true, flx::Point(-4, 0)},
};

// The two dances share one prefix and split its numbers: 30 and 0 to 14 on the left, 15 to 29 on
// the right. That prefix also begins the hair animations' names, which framesNamed tells apart by
// what follows it.
const std::vector<Anim> GF{
    {"cheer", "GF Cheer", false, flx::Point(0, 0)},
    {"singLEFT", "GF left note", false, flx::Point(0, -19)},
    {"singRIGHT", "GF Right Note", false, flx::Point(0, -20)},
    {"singUP", "GF Up Note", false, flx::Point(0, 4)},
    {"singDOWN", "GF Down Note", false, flx::Point(0, -20)},
    {"sad", "gf sad", false, flx::Point(-2, -2), span(0, 12)},
    {"danceLeft", "GF Dancing Beat", false, flx::Point(0, -9), std::vector<int>{30} + span(0, 14)},
    {"danceRight", "GF Dancing Beat", false, flx::Point(0, -9), span(15, 29)},
    {"hairBlow", "GF Dancing Beat Hair blowing", true, flx::Point(45, -8), span(0, 3)},
    {"hairFall", "GF Dancing Beat Hair Landing", false, flx::Point(0, -9), span(0, 11)},
    {"scared", "GF FEAR", true, flx::Point(-2, -17)},
};

// Rows with a singUP of one single frame, upFrame, and no offset for it, so that animOffsets must
// hold the two dances and nothing else.
std::vector<Anim> gfStill(const std::string& prefix, int upFrame) {
    return {{"singUP", prefix, false, std::nullopt, {upFrame}},
            {"danceLeft", prefix, false, flx::Point(0, 0), std::vector<int>{30} + span(0, 14)},
            {"danceRight", prefix, false, flx::Point(0, 0), span(15, 29)}};
}

// Shared by three rows; "monster-christmas" differs from it in the singDOWN offset alone.
const std::vector<Anim> MONSTER{
    {"idle", "monster idle", false, flx::Point(0, 0)},
    {"singUP", "monster up note", false, flx::Point(-20, 50)},
    {"singDOWN", "monster down", false, flx::Point(-30, -40)},
    {"singLEFT", "Monster left note", false, flx::Point(-30, 0)},
    {"singRIGHT", "Monster Right note", false, flx::Point(-51, 0)},
};

// On the opponent's side.
const std::vector<Anim> PICO{
    {"idle", "Pico Idle Dance", true, flx::Point(0, 0)},
    {"singUP", "pico Up note0", false, flx::Point(-29, 27)},
    {"singDOWN", "Pico Down Note0", false, flx::Point(200, -70)},
    {"singLEFT", "Pico Note Right0", false, flx::Point(65, 9)},
    {"singRIGHT", "Pico NOTE LEFT0", false, flx::Point(-68, -7)},
    {"singRIGHTmiss", "Pico NOTE LEFT miss", false, flx::Point(-60, 41)},
    {"singLEFTmiss", "Pico Note Right Miss", false, flx::Point(62, 64)},
    {"singUPmiss", "pico Up note miss", true, flx::Point(-19, 67)},
    {"singDOWNmiss", "Pico Down Note MISS", true, flx::Point(210, -28)},
};

// The arguments run up, right, left, down, while most lists here put left before right. The four
// have the same type, so a swapped pair compiles and shows up as a wrong offset.
std::vector<Anim> senpai(flx::Point up, flx::Point right, flx::Point left, flx::Point down) {
    return {{"idle", "idle spirit", false, flx::Point(0, 0)},
            {"singUP", "up", false, up},
            {"singRIGHT", "right", false, right},
            {"singLEFT", "left", false, left},
            {"singDOWN", "spirit down", false, down}};
}

// Both moods come from one atlas and differ by prefix. The idle prefix is passed by itself because
// its spelling doesn't follow the others: "Senpai Idle" stands beside "SENPAI UP NOTE".
std::vector<Anim> senpaiPixel(const std::string& idle, const std::string& upper) {
    return {{"idle", idle, false, flx::Point(0, 0)},
            {"singUP", upper + " UP NOTE", false, flx::Point(5, 37)},
            {"singLEFT", upper + " LEFT NOTE", false, flx::Point(40, 0)},
            {"singRIGHT", upper + " RIGHT NOTE", false, flx::Point(0, 0)},
            {"singDOWN", upper + " DOWN NOTE", false, flx::Point(14, 0)}};
}

// The rows stand in the order in which Character::keys() must return the keys, so a new row has to
// go in its sorted place. The lists used here are defined above because objects of one source file
// are initialised from top to bottom.
const std::vector<Row> ROWS{
    {"bf", "BOYFRIEND.xml", true, BF},
    {"bf-bad", "BOYFRIENDbad.xml", true, first(9, BF)},
    {"bf-car", "bfCar.xml", true, first(9, BF)},
    {"bf-christmas", "christmas/bfChristmas.xml", true, first(10, BF)},
    {"bf-pixel", "weeb/BOYFRIENDgreymiss.xml", true, BF},
    {"bf-pixel-dead", "weeb/bf_pixel_dead.xml", true,
     {{"singUP", "BF Dies pixel", false, std::nullopt},
      {"firstDeath", "BF Dies pixel", false, flx::Point(0, 0)},
      {"deathLoop", "Retry Loop", true, flx::Point(-37, 0)},
      {"deathConfirm", "RETRY CONFIRM", false, flx::Point(-37, 0)}}},
    {"bf-pixel2", "weeb/bfPixel.xml", true,
     {{"idle", "BF IDLE", false, flx::Point(0, 0)},
      {"singUP", "BF UP NOTE", false, flx::Point(0, 0)},
      {"singLEFT", "BF LEFT NOTE", false, flx::Point(0, 0)},
      {"singRIGHT", "BF RIGHT NOTE", false, flx::Point(0, 0)},
      {"singDOWN", "BF DOWN NOTE", false, flx::Point(0, 0)},
      {"singUPmiss", "BF UP MISS", false, flx::Point(0, 0)},
      {"singLEFTmiss", "BF LEFT MISS", false, flx::Point(0, 0)},
      {"singRIGHTmiss", "BF RIGHT MISS", false, flx::Point(0, 0)},
      {"singDOWNmiss", "BF DOWN MISS", false, flx::Point(0, 0)}}},
    {"dad", "DADDY_DEAREST.xml", false,
     {{"idle", "Dad idle dance", true, flx::Point(0, 0)},
      {"singUP", "Dad Sing Note UP", true, flx::Point(-6, 50)},
      {"singRIGHT", "Dad Sing Note RIGHT", true, flx::Point(0, 27)},
      {"singDOWN", "Dad Sing Note DOWN", true, flx::Point(0, -30)},
      {"singLEFT", "Dad Sing Note LEFT", true, flx::Point(-10, 10)}}},
    {"gf", "GF_assets.xml", false, GF},
    {"gf-bad", "GF_assets_bad.xml", false, GF},
    {"gf-car", "gfCar.xml", false, gfStill("GF Dancing Beat Hair blowing CAR", 0)},
    {"gf-christmas", "christmas/gfChristmas.xml", false, GF},
    {"gf-iphone", "GF_assets_iphone.xml", false, GF},
    {"gf-pixel", "weeb/gfPixel.xml", false, gfStill("GF IDLE", 2)},
    {"mom-car", "momCar.xml", false,
     {{"idle", "Mom Idle", false, flx::Point(0, 0)},
      {"singUP", "Mom Up Pose", false, flx::Point(14, 71)},
      {"singDOWN", "MOM DOWN POSE", false, flx::Point(20, -160)},
      {"singLEFT", "Mom Left Pose", false, flx::Point(250, -23)},
      {"singRIGHT", "Mom Pose Left", false, flx::Point(10, -60)}}},
    {"monster", "Monster_Assets.xml", false, MONSTER},
    {"monster-christmas", "christmas/monsterChristmas.xml", false,
     withOffset(MONSTER, "singDOWN", flx::Point(-40, -94))},
    {"monster-iphone", "Monster_No_iphone.xml", false, MONSTER},
    {"parents-christmas", "christmas/mom_dad_christmas_assets.xml", false,
     {{"idle", "Parent Christmas Idle", false, flx::Point(0, 0)},
      {"singUP", "Parent Up Note Dad", false, flx::Point(-47, 24)},
      {"singDOWN", "Parent Down Note Dad", false, flx::Point(-31, -29)},
      {"singLEFT", "Parent Left Note Dad", false, flx::Point(-30, 16)},
      {"singRIGHT", "Parent Right Note Dad", false, flx::Point(-1, -23)},
      {"singUP-alt", "Parent Up Note Mom", false, flx::Point(-47, 24)},
      {"singDOWN-alt", "Parent Down Note Mom", false, flx::Point(-30, -27)},
      {"singLEFT-alt", "Parent Left Note Mom", false, flx::Point(-30, 15)},
      {"singRIGHT-alt", "Parent Right Note Mom", false, flx::Point(-1, -24)}}},
    {"pico", "Pico_QVX_assetss.xml", true, PICO},
    {"pico-bad", "Pico_bad.xml", true, PICO},
    {"senpai", "weeb/senpai.xml", false,
     senpai(flx::Point(0, 0), flx::Point(-32, 1), flx::Point(-13, 5), flx::Point(4, 8))},
    {"senpai-angry", "weeb/senpai_angry.xml", false,
     senpai(flx::Point(5, -2), flx::Point(-26, -2), flx::Point(-14, 3), flx::Point(5, 8))},
    {"senpai-angry-pixel", "weeb/senpai_pixel.xml", false, senpaiPixel("Angry Senpai Idle", "Angry Senpai")},
    {"senpai-pixel", "weeb/senpai_pixel.xml", false, senpaiPixel("Senpai Idle", "SENPAI")},
    {"spirit", "weeb/spirit.xml", false, senpai({}, {}, {}, {})},
    {"spirit-pixel", "weeb/spirit_pixel.txt", false,
     {{"idle", "idle spirit_", false, flx::Point(-220, -280)},
      {"singUP", "up_", false, flx::Point(-220, -240)},
      {"singLEFT", "left_", false, flx::Point(-200, -280)},
      {"singRIGHT", "right_", false, flx::Point(-220, -280)},
      {"singDOWN", "spirit down_", false, flx::Point(170, 110)}}},
    {"spirit-pixelnew", "weeb/spirit-pixelnew.xml", false,
     {{"idle", "IDLE", false, flx::Point(-220, -280)},
      {"singUP", "UP", false, flx::Point(-230, -200)},
      {"singRIGHT", "RIGHT", false, flx::Point(-270, -290)},
      {"singLEFT", "LEFT", false, flx::Point(-180, -310)},
      {"singDOWN", "DOWN", false, flx::Point(-250, -390)}}},
    {"spirit-template", "weeb/spirit_template.xml", false, senpai({}, {}, {}, {})},
    {"spooky", "spooky_kids_assets.xml", false,
     {{"singUP", "spooky UP NOTE", false, flx::Point(-20, 26)},
      {"singDOWN", "spooky DOWN note", false, flx::Point(-50, -130)},
      {"singLEFT", "note sing left", false, flx::Point(130, -10)},
      {"singRIGHT", "spooky sing right", false, flx::Point(-130, -14)},
      {"danceLeft", "spooky dance idle", false, flx::Point(0, 0), {0, 2, 6}, 12},
      {"danceRight", "spooky dance idle", false, flx::Point(0, 0), {8, 10, 12, 14}, 12}}},
};

// The atlas frames an animation added from the prefix must hold: by prefix, every frame whose
// name begins with it (in atlas order: the engine's own ordering is tested with the engine); by
// indices, the frame named prefix + that number, for each number.
std::vector<int> framesNamed(const flx::AtlasFrames& atlas, const Anim& anim) {
    std::vector<int> found;
    const auto& frames = atlas.frames;
    // An empty index list selects the search by prefix; the result then follows the atlas order.
    if (anim.indices.empty()) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].name.starts_with(anim.prefix)) found.push_back(int(i));
        }
        return found;
    }
    // The numbers form the outer loop, so the result keeps the order of the list and not that of
    // the atlas. A number without a frame adds nothing and leaves the result shorter.
    for (int number : anim.indices) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::string& name = frames[i].name;
            if (!name.starts_with(anim.prefix)) continue;
            const std::string digits = name.substr(anim.prefix.size());
            // What follows the prefix must be digits alone. "GF Dancing Beat0030" leaves "0030",
            // which is 30, while a hair frame leaves text and is passed over. The test comes
            // before std::stoi, which throws when it finds no number.
            if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
                std::stoi(digits) == number) {
                found.push_back(int(i));
                break;
            }
        }
    }
    return found;
}

// The result refers into the character's animation, so the character must outlive it. For a name
// it lacks, the static empty list gives the reference something lasting to point to.
const std::vector<int>& framesOf(const Character& c, const std::string& name) {
    static const std::vector<int> none;
    const flx::Animation* animation = c.animation.getByName(name);
    return animation ? animation->frames : none;
}

// The assets member is built with the fixture, before SetUp, and goes with it, so a test starts
// from freshly registered libraries and empty caches.
class CharacterTest : public ::testing::Test {
protected:
    // The tempo is shared state that an earlier test may have changed, and the hold times are
    // counted in its steps.
    void SetUp() override { Conductor::changeBPM(100); }
    BuiltAssets assets;
};

}  // namespace

TEST_F(CharacterTest, EveryKeyOfTheTable) {
    std::vector<std::string> keys;
    for (const Row& row : ROWS) keys.push_back(row.key);
    // Compares contents and order, so a key present on one side alone fails here.
    EXPECT_EQ(Character::keys(), keys);

    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.key);
        Character opponent(100, 200, row.key);
        Character player(100, 200, row.key, true);

        // Stops the test here on failure, because the next lines dereference the frames.
        ASSERT_TRUE(opponent.frames());
        EXPECT_TRUE(opponent.frames()->source().ends_with("images/" + row.atlas)) << opponent.frames()->source();
        EXPECT_FALSE(opponent.frames()->frames.empty());
        EXPECT_EQ(opponent.x, 100);
        EXPECT_EQ(opponent.y, 200);
        ASSERT_TRUE(opponent.animation.curAnim());

        // Each animation of the row with its frames, rate and looping, and exactly the row's offsets.
        std::map<std::string, flx::Point> offsets;
        for (const Anim& anim : row.anims) {
            SCOPED_TRACE(anim.name);
            const flx::Animation* added = opponent.animation.getByName(anim.name);
            ASSERT_NE(added, nullptr);
            std::vector<int> expected = framesNamed(*opponent.frames(), anim);
            std::vector<int> shown = added->frames;
            // Without this, a prefix that matches no frame would pass as two equal empty lists.
            EXPECT_FALSE(expected.empty()) << anim.prefix;
            // Animations added by prefix are compared as sets of frames; for an index list the
            // order is part of the animation and stays.
            if (anim.indices.empty()) {
                std::ranges::sort(expected);
                std::ranges::sort(shown);
            }
            EXPECT_EQ(shown, expected) << anim.prefix;
            EXPECT_EQ(added->frameRate, anim.fps);
            EXPECT_EQ(added->looped, anim.loop);
            if (anim.offset) offsets[anim.name] = *anim.offset;
        }
        // Comparing the whole map also catches an entry that the row doesn't have.
        EXPECT_EQ(opponent.animOffsets, offsets);
        for (const auto& [name, offset] : offsets) {
            opponent.playAnim(name, true);
            EXPECT_EQ(opponent.animation.name(), name);
            EXPECT_EQ(opponent.offset, offset) << name;
        }

        EXPECT_EQ(opponent.flipX, row.flipped);
        EXPECT_EQ(player.flipX, !row.flipped);

        // On the player's side left and right trade frames, except for the "bf" keys; "pico" also
        // picks its left and right prefixes by side, so its frames come out as the opponent's.
        const bool traded = !row.key.starts_with("bf") && !row.key.starts_with("pico");
        // For "dad" the player's singLEFT must hold the frames of the opponent's singRIGHT; for
        // "bf" both sides hold the same ones under the same name.
        for (const auto& [name, other] : std::vector<std::pair<std::string, std::string>>{
                 {"singLEFT", "singRIGHT"}, {"singRIGHT", "singLEFT"},
                 {"singLEFTmiss", "singRIGHTmiss"}, {"singRIGHTmiss", "singLEFTmiss"}}) {
            // Rows such as "gf-car" have no left or right animation, and most have no misses.
            if (!opponent.animation.exists(name)) continue;
            EXPECT_EQ(framesOf(player, name), framesOf(opponent, traded ? other : name)) << name;
        }
        EXPECT_EQ(player.animOffsets, Character(0, 0, row.key).animOffsets) << "offsets stay with the names";
    }
}

TEST_F(CharacterTest, RowsWithOddSteps) {
    // With no key and no side given, the character is "bf" on the opponent's side, hence flipped
    // as its row says.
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
    // The hitbox is the scaled frame less 100 pixels in both directions.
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
    // Number 30 and then 0 to 14 make 16. The stored values are positions in the atlas, so the
    // names are looked up through it to show that 30 comes first.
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
    // After danceLeft, plain alternation would give danceRight. That danceLeft comes again after
    // singLEFT, and again after singUP, shows that singing also moves the danced flag.
    gf.playAnim("singLEFT");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceLeft");
    gf.playAnim("singUP");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceLeft");
    // A dance call must not cut off the hair animation; hairFall then leads back to the dance
    // through update() once it has run out.
    gf.playAnim("hairBlow");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "hairBlow");
    gf.playAnim("hairFall");
    for (int i = 0; i < 100 && gf.animation.name() == "hairFall"; ++i) gf.update(0.05);
    EXPECT_EQ(gf.animation.name(), "danceRight");

    // At 100 bpm a step is 150 ms: "dad" holds 6.1 steps, the others 4, "bf" keys for ever.
    struct Case {
        std::string key;
        // Zero marks a key that doesn't go back to idle by itself.
        int updatesToIdle;  // of 0.25 s
    };
    // "dad" holds 6.1 x 150 = 915 ms, which the fourth update passes at 1000 ms; "monster" holds
    // 600 ms, passed by the third at 750 ms. "bf" is watched for 20 updates, 5 seconds.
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
        // For "bf" this says that its timer doesn't run at all on the opponent's side.
        EXPECT_EQ(singer.holdTimer, 0);
    }

    Character dad(0, 0, "dad");
    dad.playAnim("singLEFT");
    // The name isn't among this row's animations: the running one stays, but the offset goes from
    // singLEFT's (-10, 10) to zero.
    dad.playAnim("singUP-alt");
    EXPECT_EQ(dad.animation.name(), "singLEFT");
    EXPECT_EQ(dad.offset, flx::Point(0, 0));
}

TEST_F(CharacterTest, UnknownKeyHasNothingAndDrawsNothing) {
    std::vector<std::string> traces;
    flx::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    Character nobody(0, 0, "nobody", true);
    // The sink writes to a local list, so it is taken off before that list ends. Doing it here
    // also keeps the second unknown character below out of the count.
    flx::Trace::setSink({});
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("nobody"), std::string::npos);
    EXPECT_FALSE(nobody.frames());
    EXPECT_FALSE(nobody.animation.curAnim());
    EXPECT_TRUE(nobody.animOffsets.empty());
    EXPECT_EQ(nobody.offset, flx::Point(0, 0));
    // These calls have no expectation of their own; the test passes if they get by without frames
    // or a current animation.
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
    // One second in all, well past the 600 ms after which an opponent would return to idle.
    bf.update(0.5);
    bf.update(0.5);
    EXPECT_DOUBLE_EQ(bf.holdTimer, 1) << "no hold limit for the player";
    EXPECT_EQ(bf.animation.name(), "singUP");

    bf.playAnim("singLEFTmiss");
    bf.update(0.01);
    EXPECT_EQ(bf.animation.name(), "singLEFTmiss") << "a running miss is left alone";
    // The loop stops in the update that finishes the miss, with the miss still shown; the
    // following update, however short, changes to idle. The limit of 200 ends the loop if the
    // animation doesn't finish.
    for (int i = 0; i < 200 && !bf.animation.curAnim()->finished; ++i) bf.update(0.05);
    EXPECT_EQ(bf.animation.name(), "singLEFTmiss");
    bf.update(0.001);
    EXPECT_EQ(bf.animation.name(), "idle");
    // Idle is entered at frame 10 and not at its start.
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 10);
    // The second of singing is still to be cleared; an update during idle puts the timer back to
    // 0.
    bf.update(0.01);
    EXPECT_EQ(bf.holdTimer, 0);

    bf.playAnim("firstDeath");
    for (int i = 0; i < 200 && bf.animation.name() == "firstDeath"; ++i) bf.update(0.05);
    EXPECT_EQ(bf.animation.name(), "deathLoop");
    // The loop's own offset, not firstDeath's (37, 11), so the change also applied the offset.
    EXPECT_EQ(bf.offset, flx::Point(37, 5));

    // In debug mode neither the return to idle nor the hold timer runs, here over 5 seconds of
    // updates.
    bf.debugMode = true;
    bf.playAnim("singDOWNmiss");
    for (int i = 0; i < 100; ++i) bf.update(0.05);
    EXPECT_EQ(bf.animation.name(), "singDOWNmiss");
    EXPECT_EQ(bf.holdTimer, 0);
}
