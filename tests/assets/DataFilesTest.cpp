// The text data files the menus, the chart editor and the dialogue box read.
#include "GeneratedAssets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace {

// The manifests are parsed on the first call, and the tests below share that one object.
const GeneratedAssets& built() {
    static const GeneratedAssets assets{MORV_BUILD_ROOT};
    return assets;
}

// A final line break gives no extra entry, so "a\nb\n" and "a\nb" both yield two lines. A blank
// line in the middle does come through as an empty string, and a CR stays at the end of its line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A path absent from the manifest is reported without ending the test. If the file cannot be
// opened either, read() returns an empty string and the caller's own checks fail as well.
std::string dataFile(const std::string& name) {
    const std::string path = "assets/data/" + name;
    EXPECT_TRUE(built().find("default", path)) << path;
    return built().read(path);
}

TEST(DataFiles, IntroTextIsPairsOfLettersWithNoEmptyEntry) {
    const std::string text = dataFile("introText.txt");
    // Fatal, because back() below must not be called on an empty string.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos) << "a CR would stay in the shown text";
    // Checked on the raw text, since splitLines() would hide a final line break.
    EXPECT_NE(text.back(), '\n') << "a final line break adds an empty entry";
    // all_of is true for an empty range, so the empty half needs its own test. The parameter is an
    // unsigned char because isalpha is undefined for the negative values a plain char can hold.
    auto lettersOnly = [](const std::string& part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalpha(c) || c == ' '; });
    };
    for (const std::string& line : splitLines(text)) {
        // The first "--" splits the line: in "ab--cd" dash is 2, and the halves start at 0 and 4.
        // A second "--" would land in the right half and fail there, as a hyphen is no letter.
        const std::size_t dash = line.find("--");
        ASSERT_NE(dash, std::string::npos) << line;
        EXPECT_TRUE(lettersOnly(line.substr(0, dash)) && lettersOnly(line.substr(dash + 2))) << line;
    }
}

TEST(DataFiles, FreeplayListsEverySongOfTheWeeksWithKnownCharacters) {
    // Row i of the file is compared with entry i, so the order counts as well as the content.
    const std::vector<std::pair<std::string, int>> weeks{
        {"Tutorial", 0},     {"Bopeebo", 1},       {"Fresh", 1},        {"Dadbattle", 1},    {"Spookeez", 2},
        {"South", 2},        {"Monster", 2},       {"Pico", 3},         {"Philly", 3},       {"Blammed", 3},
        {"Satin-Panties", 4}, {"High", 4},         {"Milf", 4},         {"Cocoa", 5},        {"Eggnog", 5},
        {"Winter-Horrorland", 5}, {"Senpai", 6},   {"Roses", 6},        {"Thorns", 6},       {"Senpai-Pixel", 7},
        {"Roses-Pixel", 7},  {"Thorns-Pixel", 7},  {"No-iPhone", 8},    {"Bad-Tutorial", 8}, {"Bad-Pico", 8},
    };
    const std::set<std::string> icons{"bf", "spooky", "pico", "mom", "mom-car", "dad", "senpai", "senpai-pixel",
                                      "senpai-angry", "senpai-angry-pixel", "spirit", "spirit-pixel", "gf",
                                      "parents-christmas", "monster", "monster-christmas", "bf-bad", "gf-bad",
                                      "monster-iphone", "pico-bad"};
    const std::vector<std::string> lines = splitLines(dataFile("freeplaySonglist.txt"));
    // Fatal, because the loop indexes weeks by line number and a longer file would run past its
    // end.
    ASSERT_EQ(lines.size(), weeks.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // "Pico:pico:3" gives a = 4 and b = 9: the name is the first 4 characters, the icon the 4
        // from index 5, the week starts at 10. With a single colon a equals b and the check fails;
        // further colons end up in the icon and fail its lookup.
        const std::size_t a = line.find(':'), b = line.rfind(':');
        ASSERT_TRUE(a != std::string::npos && b > a) << line;
        EXPECT_EQ(line.substr(0, a), weeks[i].first);
        EXPECT_TRUE(icons.count(line.substr(a + 1, b - a - 1))) << "no health icon for " << line;
        EXPECT_EQ(line.substr(b + 1), std::to_string(weeks[i].second)) << line;
    }
}

TEST(DataFiles, CharacterListHoldsEveryCharacterKey) {
    const std::vector<std::string> lines = splitLines(dataFile("characterList.txt"));
    const std::set<std::string> keys(lines.begin(), lines.end());
    // The set drops duplicates, so a key listed twice shows up only in this count.
    EXPECT_EQ(lines.size(), 30u);
    EXPECT_EQ(keys,
              (std::set<std::string>{"bf", "bf-bad", "bf-car", "bf-christmas", "bf-pixel", "bf-pixel-dead", "bf-pixel2",
                                     "dad", "gf", "gf-bad", "gf-car", "gf-christmas", "gf-iphone", "gf-pixel", "mom-car",
                                     "monster", "monster-christmas", "monster-iphone", "parents-christmas", "pico",
                                     "pico-bad", "senpai", "senpai-angry", "senpai-angry-pixel", "senpai-pixel", "spirit",
                                     "spirit-pixel", "spirit-pixelnew", "spirit-template", "spooky"}));
}

TEST(DataFiles, DialogueLinesNameTheirSpeaker) {
    for (const char* file : {"senpai/senpaiDialogue.txt", "roses/rosesDialogue.txt", "thorns/thornsDialogue.txt"}) {
        const std::vector<std::string> lines = splitLines(dataFile(file));
        EXPECT_GE(lines.size(), 2u) << file;
        for (const std::string& l : lines) {
            // rfind with position 0 tries index 0 alone, which makes it a test for the prefix.
            const bool named = l.rfind(":dad:", 0) == 0 || l.rfind(":bf:", 0) == 0;
            // The search from 1 skips the leading colon. For ":dad:" it finds 4, so the line needs
            // more than 5 characters, that is, some text after the speaker.
            EXPECT_TRUE(named && l.size() > l.find(':', 1) + 1) << file << ": " << l;
        }
    }
}

} // namespace
