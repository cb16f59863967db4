/*
 * Checks how asset names become paths, how names from outside are screened, and how text files and
 * charts are read, against a small made-up asset list. Image lookups depend on the static
 * Paths::currentLevel, so the fixture clears it after each test. The chart test ties the parts
 * together: song and difficulty names are turned into a path, and the text found there is cleaned
 * and parsed.
 */
#include "AssetFixture.hpp"
#include "CoolUtil.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

using flx::AssetType;

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::currentLevel.reset(); }

    // Entries are grouped by library, each with a path, a type and a text. menuBG is in both the
    // main and the shared library and both.png in shared and week1, so the path returned tells
    // which library was tried first.
    testsupport::AssetFixture assets{{
        {"default",
         {{"assets/images/menuBG.png", "IMAGE", ""},
          {"assets/data/bopeebo/bopeebo-hard.json", "TEXT", "\n {\"song\":{\"song\":\"Bopeebo\",\"bpm\":100,\"speed\":1,\"notes\":[]}}x \r\n "},
          {"assets/data/lines.txt", "TEXT", " first\r\nsecond\r\n\r\nthird\r\n"}}},
        {"shared",
         {{"assets/shared/images/menuBG.png", "IMAGE", ""},
          {"assets/shared/images/healthBar.png", "IMAGE", ""},
          {"assets/shared/images/both.png", "IMAGE", ""}}},
        {"week1", {{"assets/week1/images/both.png", "IMAGE", ""}}},
    }};
};

TEST_F(PathsTest, LookupGoesLevelThenSharedThenMainFolder) {
    EXPECT_EQ(Paths::image("menuBG"), "assets/images/menuBG.png") << "no level: shared is not tried";
    Paths::setCurrentLevel("Week1");
    EXPECT_EQ(*Paths::currentLevel, "week1");
    EXPECT_EQ(Paths::image("healthBar"), "shared:assets/shared/images/healthBar.png");
    EXPECT_EQ(Paths::image("both"), "week1:assets/week1/images/both.png");
    // A name found nowhere still gives the main folder's path; the lookup does not report the
    // failure.
    EXPECT_EQ(Paths::image("nowhere"), "assets/images/nowhere.png");
    // Naming a library skips the search: x.png is not in the list, yet its shared path comes back.
    // "default" gives a plain path with no library prefix.
    EXPECT_EQ(Paths::image("x", "shared"), "shared:assets/shared/images/x.png");
    EXPECT_EQ(Paths::getLibraryPath("a.txt", "default"), "assets/a.txt");
    Paths::setCurrentLevel("week0");
    EXPECT_EQ(Paths::image("healthBar"), "shared:assets/shared/images/healthBar.png") << "an unregistered level falls through";
}

TEST_F(PathsTest, FixedFormsAndRandomSounds) {
    EXPECT_EQ(Paths::inst("Dad-Battle"), "songs:assets/songs/dad-battle/Inst.ogg");
    EXPECT_EQ(Paths::voices("Dad-Battle"), "songs:assets/songs/dad-battle/Voices.ogg");
    EXPECT_EQ(Paths::font("vcr.ttf"), "assets/fonts/vcr.ttf");
    EXPECT_EQ(Paths::txt("introText"), "assets/data/introText.txt");
    // Fixes the next three draws. Over the range 1 to 3 they select 1 + floor(3 × 0.0) = 1, 1 +
    // floor(3 × 0.5) = 2 and 1 + floor(3 × 0.99) = 3.
    flx::G::random.inject({0.0, 0.5, 0.99});
    for (const char* expected : {"assets/sounds/missnote1.ogg", "assets/sounds/missnote2.ogg", "assets/sounds/missnote3.ogg"})
        EXPECT_EQ(Paths::soundRandom("missnote", 1, 3), expected);
}

TEST_F(PathsTest, NamesFromOutside) {
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "tab\there"}) EXPECT_FALSE(Paths::isPlainComponent(bad)) << bad;
    EXPECT_TRUE(Paths::isPlainComponent("dad-battle"));
    EXPECT_EQ(Paths::safeFileName("Bopeebo"), "Bopeebo");
    // Replacement is one for one: nine characters in, nine out, with both leading dots turned into
    // underscores.
    EXPECT_EQ(Paths::safeFileName("../a/b:c*"), "___a_b_c_");
    EXPECT_EQ(Paths::safeFileName(".hidden"), "_hidden");
}

TEST_F(PathsTest, TextUtilities) {
    // Outer blanks and carriage returns go, the empty line in the middle stays, and the final line
    // break adds no entry.
    EXPECT_EQ(CoolUtil::coolTextFile(Paths::txt("lines")), (std::vector<std::string>{"first", "second", "", "third"}));
    EXPECT_TRUE(CoolUtil::coolTextFile(Paths::txt("missing")).empty());
    EXPECT_EQ(CoolUtil::numberArray(3), (std::vector<int>{0, 1, 2}));
    // The first argument is the excluded end and the second the start, so a start above the end
    // gives an empty list.
    EXPECT_EQ(CoolUtil::numberArray(14, 10), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_TRUE(CoolUtil::numberArray(2, 5).empty());
    PlayState::storyDifficulty = 1;
    EXPECT_EQ(CoolUtil::difficultyString(), "NORMAL");
    PlayState::storyDifficulty = 3;
    // A difficulty without a name gives an empty result. The static is then put back to 1 for
    // later tests.
    EXPECT_FALSE(CoolUtil::difficultyString());
    PlayState::storyDifficulty = 1;
}

TEST_F(PathsTest, ChartsLoadByLowerCasedSongAndDifficulty) {
    SongData chart = Song::loadFromJson("Bopeebo-Hard", "Bopeebo");
    EXPECT_EQ(chart.song(), "Bopeebo") << "surrounding blanks and a stray character after the last brace are dropped";
    // A file that does not exist and a folder that climbs out of its place must both end in a
    // runtime_error mentioning the data folder; another exception type would escape the catch and
    // fail the test.
    for (auto [name, folder] : {std::pair{"nothing", "bopeebo"}, std::pair{"x", "../data"}}) {
        try {
            Song::loadFromJson(name, folder);
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("data/"), std::string::npos) << error.what();
        }
    }
}
