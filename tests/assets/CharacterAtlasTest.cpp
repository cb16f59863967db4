// The character atlases, the health-icon sheets and the pictures of the cast, checked against
// the character table; also writes character-contact-sheet.png into the build folder.
#include "AtlasDescription.hpp"
#include "GeneratedAssets.hpp"
#include "Pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

// Created on first use and shared by the tests below, so the paths they read are resolved against
// one build root.
const GeneratedAssets& built() {
    static const GeneratedAssets assets{MORV_BUILD_ROOT};
    return assets;
}

// Frames are chosen in one of two ways: with no indices, every name that begins with the prefix;
// otherwise the listed numbers after the prefix. The tables fill the fields by position, so
// {"idle", "BF idle dance", {}, 11, -5, 0} asks for at least 11 frames and an offset of (-5, 0).
// Reordering the fields would change the meaning of the rows.
struct Anim {
    std::string name;
    std::string prefix;
    std::vector<int> indices;  // empty: added by prefix
    int minFrames = 1;         // by prefix: frames the animation needs
    // Subtracted from the sprite's position: a positive ox draws the pose further left, a positive
    // oy higher. Only the contact sheet reads it.
    double ox = 0, oy = 0;
};

// Also filled by position. Two keys may share a picture and differ only in their prefixes, as
// senpai-pixel and senpai-angry-pixel do. The scale, mirroring and first animation matter only to
// the contact sheet; the atlas checks do not read them.
struct Character {
    std::string key;
    std::string image;  // image key under images/
    bool packer = false;
    double scale = 1;       // the scale the game gives the sprite
    bool mirrored = false;  // shown mirrored where it usually stands
    std::string first;      // the animation played on construction
    std::vector<Anim> anims;
};

// Both ends are included: range(0, 12) holds 13 numbers.
std::vector<int> range(int from, int to) {
    std::vector<int> v(to - from + 1);
    std::iota(v.begin(), v.end(), from);
    return v;
}

// Joins in play order: cat({30}, range(0, 14)) is 30, 0, 1 and so on to 14, which makes 16
// indices.
std::vector<int> cat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Returns the first rows of one shared list, so the order of that list is part of its meaning: 9
// ends after the four miss poses, 10 adds "hey" and 14 takes everything. A row inserted in the
// middle changes what the shorter casts are checked for. The count must stay between 0 and 14.
std::vector<Anim> bfRows(int rows) {
    // The 0 that ends a prefix such as "BF NOTE UP0" is the first digit of the frame number. It
    // keeps out "BF NOTE UP MISS0000", which the shorter "BF NOTE UP" would also match.
    const std::vector<Anim> all{
        {"idle", "BF idle dance", {}, 11, -5, 0},
        {"singUP", "BF NOTE UP0", {}, 1, -29, 27},
        {"singLEFT", "BF NOTE LEFT0", {}, 1, 12, -6},
        {"singRIGHT", "BF NOTE RIGHT0", {}, 1, -38, -7},
        {"singDOWN", "BF NOTE DOWN0", {}, 1, -10, -50},
        {"singUPmiss", "BF NOTE UP MISS", {}, 1, -29, 27},
        {"singLEFTmiss", "BF NOTE LEFT MISS", {}, 1, 12, 24},
        {"singRIGHTmiss", "BF NOTE RIGHT MISS", {}, 1, -30, 21},
        {"singDOWNmiss", "BF NOTE DOWN MISS", {}, 1, -11, -19},
        {"hey", "BF HEY", {}, 1, 7, 4},
        {"firstDeath", "BF dies", {}, 13, 37, 11},
        {"deathLoop", "BF Dead Loop", {}, 1, 37, 5},
        {"deathConfirm", "BF Dead confirm", {}, 1, 37, 69},
        {"scared", "BF idle shaking", {}, 1, -4, 0},
    };
    return {all.begin(), all.begin() + rows};
}

std::vector<Anim> gfRows() {
    // The two dances share a prefix and split its frames by index, 30 and 0 to 14 against 15 to
    // 29. The longer "GF Dancing Beat Hair blowing" names do not get in, because an indexed lookup
    // accepts nothing but digits after the prefix. The minimum of 0 in indexed rows is not read.
    return {{"cheer", "GF Cheer", {}, 1, 0, 0},
            {"singLEFT", "GF left note", {}, 1, 0, -19},
            {"singRIGHT", "GF Right Note", {}, 1, 0, -20},
            {"singUP", "GF Up Note", {}, 1, 0, 4},
            {"singDOWN", "GF Down Note", {}, 1, 0, -20},
            {"sad", "gf sad", range(0, 12), 0, -2, -2},
            {"danceLeft", "GF Dancing Beat", cat({30}, range(0, 14)), 0, 0, -9},
            {"danceRight", "GF Dancing Beat", range(15, 29), 0, 0, -9},
            {"hairBlow", "GF Dancing Beat Hair blowing", range(0, 3), 0, 45, -8},
            {"hairFall", "GF Dancing Beat Hair Landing", range(0, 11), 0, 0, -9},
            {"scared", "GF FEAR", {}, 1, -2, -17}};
}

// For casts whose rows hold only the dance: singUP shows the single dance frame upIndex, which is
// 0 for gf-car and 2 for gf-pixel.
std::vector<Anim> gfDanceOnly(const std::string& prefix, int upIndex) {
    return {{"singUP", prefix, {upIndex}, 0, 0, 0},
            {"danceLeft", prefix, cat({30}, range(0, 14)), 0, 0, 0},
            {"danceRight", prefix, range(15, 29), 0, 0, 0}};
}

// The monsters differ only in the offset of the down pose. Prefixes are matched by exact case, so
// the mix of "monster" and "Monster" has to stay as the atlases spell it.
std::vector<Anim> monsterRows(double downX, double downY) {
    return {{"idle", "monster idle", {}, 1, 0, 0},
            {"singUP", "monster up note", {}, 1, -20, 50},
            {"singDOWN", "monster down", {}, 1, downX, downY},
            {"singLEFT", "Monster left note", {}, 1, -30, 0},
            {"singRIGHT", "Monster Right note", {}, 1, -51, 0}};
}

// Prefixes as the opponent adds them (the player takes the same frames for the same names).
std::vector<Anim> picoRows() {
    // The sides are crossed: singLEFT takes the frames named Right and singRIGHT those named LEFT.
    // Both characters built from these rows are marked mirrored, and a pose drawn towards one side
    // faces the other once flipped.
    return {{"idle", "Pico Idle Dance", {}, 1, 0, 0},
            {"singUP", "pico Up note0", {}, 1, -29, 27},
            {"singDOWN", "Pico Down Note0", {}, 1, 200, -70},
            {"singLEFT", "Pico Note Right0", {}, 1, 65, 9},
            {"singRIGHT", "Pico NOTE LEFT0", {}, 1, -68, -7},
            {"singRIGHTmiss", "Pico NOTE LEFT miss", {}, 1, -60, 41},
            {"singLEFTmiss", "Pico Note Right Miss", {}, 1, 62, 64},
            {"singUPmiss", "pico Up note miss", {}, 1, -19, 67},
            {"singDOWNmiss", "Pico Down Note MISS", {}, 1, 210, -28}};
}

// Needs five offsets in the order idle, up, right, left, down. Right comes before left here,
// unlike in most of the tables above.
std::vector<Anim> spiritRows(const std::vector<std::pair<double, double>>& o) {
    return {{"idle", "idle spirit", {}, 1, o[0].first, o[0].second},
            {"singUP", "up", {}, 1, o[1].first, o[1].second},
            {"singRIGHT", "right", {}, 1, o[2].first, o[2].second},
            {"singLEFT", "left", {}, 1, o[3].first, o[3].second},
            {"singDOWN", "spirit down", {}, 1, o[4].first, o[4].second}};
}

// The idle and sing names can spell the character differently: "Senpai Idle" goes with "SENPAI UP
// NOTE". The angry frames in the same atlas begin with "Angry", so neither set of prefixes catches
// the other's frames.
std::vector<Anim> senpaiPixelRows(const std::string& lead, const std::string& upper) {
    return {{"idle", lead + " Idle", {}, 1, 0, 0},
            {"singUP", upper + " UP NOTE", {}, 1, 5, 37},
            {"singLEFT", upper + " LEFT NOTE", {}, 1, 40, 0},
            {"singRIGHT", upper + " RIGHT NOTE", {}, 1, 0, 0},
            {"singDOWN", upper + " DOWN NOTE", {}, 1, 14, 0}};
}

// Built once and kept for the whole run, so pointers to its animations stay valid. The first test
// expects exactly 30 rows, and its count must change along with the table.
const std::vector<Character>& characters() {
    static const std::vector<Character> table{
        {"bf", "BOYFRIEND", false, 1, false, "idle", bfRows(14)},
        {"bf-bad", "BOYFRIENDbad", false, 1, false, "idle", bfRows(9)},
        {"bf-car", "bfCar", false, 1, false, "idle", bfRows(9)},
        {"bf-christmas", "christmas/bfChristmas", false, 1, false, "idle", bfRows(10)},
        {"bf-pixel", "weeb/BOYFRIENDgreymiss", false, 1, false, "idle", bfRows(14)},
        {"bf-pixel-dead", "weeb/bf_pixel_dead", false, 6, false, "firstDeath",
         {{"singUP", "BF Dies pixel", {}, 13, 0, 0},
          {"firstDeath", "BF Dies pixel", {}, 13, 0, 0},
          {"deathLoop", "Retry Loop", {}, 1, -37, 0},
          {"deathConfirm", "RETRY CONFIRM", {}, 1, -37, 0}}},
        {"bf-pixel2", "weeb/bfPixel", false, 6, false, "idle",
         {{"idle", "BF IDLE", {}}, {"singUP", "BF UP NOTE", {}}, {"singLEFT", "BF LEFT NOTE", {}}, {"singRIGHT", "BF RIGHT NOTE", {}},
          {"singDOWN", "BF DOWN NOTE", {}}, {"singUPmiss", "BF UP MISS", {}}, {"singLEFTmiss", "BF LEFT MISS", {}},
          {"singRIGHTmiss", "BF RIGHT MISS", {}}, {"singDOWNmiss", "BF DOWN MISS", {}}}},
        {"dad", "DADDY_DEAREST", false, 1, false, "idle",
         {{"idle", "Dad idle dance", {}, 1, 0, 0},
          {"singUP", "Dad Sing Note UP", {}, 1, -6, 50},
          {"singRIGHT", "Dad Sing Note RIGHT", {}, 1, 0, 27},
          {"singDOWN", "Dad Sing Note DOWN", {}, 1, 0, -30},
          {"singLEFT", "Dad Sing Note LEFT", {}, 1, -10, 10}}},
        {"gf", "GF_assets", false, 1, false, "danceRight", gfRows()},
        {"gf-bad", "GF_assets_bad", false, 1, false, "danceRight", gfRows()},
        {"gf-car", "gfCar", false, 1, false, "danceRight", gfDanceOnly("GF Dancing Beat Hair blowing CAR", 0)},
        {"gf-christmas", "christmas/gfChristmas", false, 1, false, "danceRight", gfRows()},
        {"gf-iphone", "GF_assets_iphone", false, 1, false, "danceRight", gfRows()},
        {"gf-pixel", "weeb/gfPixel", false, 6, false, "danceRight", gfDanceOnly("GF IDLE", 2)},
        {"mom-car", "momCar", false, 1, false, "idle",
         {{"idle", "Mom Idle", {}, 1, 0, 0},
          {"singUP", "Mom Up Pose", {}, 1, 14, 71},
          {"singDOWN", "MOM DOWN POSE", {}, 1, 20, -160},
          {"singLEFT", "Mom Left Pose", {}, 1, 250, -23},
          {"singRIGHT", "Mom Pose Left", {}, 1, 10, -60}}},
        {"monster", "Monster_Assets", false, 1, false, "idle", monsterRows(-30, -40)},
        {"monster-christmas", "christmas/monsterChristmas", false, 1, false, "idle", monsterRows(-40, -94)},
        {"monster-iphone", "Monster_No_iphone", false, 1, false, "idle", monsterRows(-30, -40)},
        {"parents-christmas", "christmas/mom_dad_christmas_assets", false, 1, false, "idle",
         {{"idle", "Parent Christmas Idle", {}, 1, 0, 0},
          {"singUP", "Parent Up Note Dad", {}, 1, -47, 24},
          {"singDOWN", "Parent Down Note Dad", {}, 1, -31, -29},
          {"singLEFT", "Parent Left Note Dad", {}, 1, -30, 16},
          {"singRIGHT", "Parent Right Note Dad", {}, 1, -1, -23},
          {"singUP-alt", "Parent Up Note Mom", {}, 1, -47, 24},
          {"singDOWN-alt", "Parent Down Note Mom", {}, 1, -30, -27},
          {"singLEFT-alt", "Parent Left Note Mom", {}, 1, -30, 15},
          {"singRIGHT-alt", "Parent Right Note Mom", {}, 1, -1, -24}}},
        {"pico", "Pico_QVX_assetss", false, 1, true, "idle", picoRows()},
        {"pico-bad", "Pico_bad", false, 1, true, "idle", picoRows()},
        {"senpai", "weeb/senpai", false, 1.13, false, "idle",
         spiritRows({{0, 0}, {0, 0}, {-32, 1}, {-13, 5}, {4, 8}})},
        {"senpai-angry", "weeb/senpai_angry", false, 1.12, false, "idle",
         spiritRows({{0, 0}, {5, -2}, {-26, -2}, {-14, 3}, {5, 8}})},
        {"senpai-angry-pixel", "weeb/senpai_pixel", false, 6, false, "idle", senpaiPixelRows("Angry Senpai", "Angry Senpai")},
        {"senpai-pixel", "weeb/senpai_pixel", false, 6, false, "idle", senpaiPixelRows("Senpai", "SENPAI")},
        {"spirit", "weeb/spirit", false, 1.1, false, "idle", spiritRows({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})},
        {"spirit-pixel", "weeb/spirit_pixel", true, 6, false, "idle",
         {{"idle", "idle spirit_", {}, 1, -220, -280},
          {"singUP", "up_", {}, 1, -220, -240},
          {"singLEFT", "left_", {}, 1, -200, -280},
          {"singRIGHT", "right_", {}, 1, -220, -280},
          {"singDOWN", "spirit down_", {}, 1, 170, 110}}},
        {"spirit-pixelnew", "weeb/spirit-pixelnew", false, 6, false, "idle",
         {{"idle", "IDLE", {}, 1, -220, -280},
          {"singUP", "UP", {}, 1, -230, -200},
          {"singRIGHT", "RIGHT", {}, 1, -270, -290},
          {"singLEFT", "LEFT", {}, 1, -180, -310},
          {"singDOWN", "DOWN", {}, 1, -250, -390}}},
        {"spirit-template", "weeb/spirit_template", false, 1.1, false, "idle",
         spiritRows({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})},
        {"spooky", "spooky_kids_assets", false, 1, false, "danceRight",
         {{"singUP", "spooky UP NOTE", {}, 1, -20, 26},
          {"singDOWN", "spooky DOWN note", {}, 1, -50, -130},
          {"singLEFT", "note sing left", {}, 1, 130, -10},
          {"singRIGHT", "spooky sing right", {}, 1, -130, -14},
          {"danceLeft", "spooky dance idle", {0, 2, 6}, 0, 0, 0},
          {"danceRight", "spooky dance idle", {8, 10, 12, 14}, 0, 0, 0}}},
    };
    return table;
}

// Gives for example assets/shared/images/weeb/spirit_pixel.txt for spirit-pixel, the one packer
// entry, and an .xml path for the rest.
std::string descriptionPath(const Character& c) {
    return "assets/shared/images/" + c.image + (c.packer ? ".txt" : ".xml");
}

// The flag must agree with the format of the file, since nothing here detects it. Text that does
// not parse comes back as nullopt, which callers test before use.
std::optional<AtlasDescription> readAtlas(const std::string& path, bool packer) {
    const std::string text = built().read(path);
    return packer ? AtlasDescription::packer(text) : AtlasDescription::sparrow(text);
}

// The frames an animation shows, in play order.
std::vector<const AtlasFrame*> framesOf(const AtlasDescription& atlas, const Anim& anim) {
    // The result points into the atlas, so the atlas must be kept alive while the frames are used.
    if (anim.indices.empty())
        return atlas.byPrefix(anim.prefix);
    const auto found = atlas.indexed(anim.prefix);
    std::vector<const AtlasFrame*> frames;
    // The order of the indices is kept, so a danceLeft of the girlfriend rows starts with frame
    // 30. An index the atlas lacks is left out silently; the first test is the one that reports
    // it.
    for (int i : anim.indices)
        if (found.count(i))
            frames.push_back(found.at(i));
    return frames;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The path is relative to the build root. The result is null when the picture cannot be loaded,
// and otherwise frees itself through SDL_FreeSurface.
Surface loadPng(const std::string& path) {
    return {IMG_Load((built().root() / path).string().c_str()), &SDL_FreeSurface};
}

// Tells whether a square cell has at least one pixel with alpha above 128 of 255, so faint edges
// alone do not count as a drawing. Both loops also stop at the edge of the sheet.
bool cellHasInk(SDL_Surface* sheet, int col, int row, int cell) {
    // Converting to ARGB8888 puts alpha in the top byte of each 32-bit pixel whatever format the
    // file had, which the shift by 24 relies on. The caller's sheet is left as it was.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_ARGB8888, 0);
    bool ink = false;
    for (int y = row * cell; y < (row + 1) * cell && y < s->h && !ink; ++y) {
        // The pitch counts bytes and may include padding, so the row is found in bytes before the
        // cast to pixels.
        const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = col * cell; x < (col + 1) * cell && x < s->w; ++x)
            if ((line[x] >> 24) > 128) {
                ink = true;
                // Leaves only the current row; the !ink condition ends the outer loop.
                break;
            }
    }
    SDL_FreeSurface(s);
    return ink;
}

} // namespace

// Takes each character from its files to its animations to the atlas as a whole. A missing or
// unreadable file ends the test at once, because later steps need it; a wrong frame is only
// recorded, so one run lists them all.
TEST(CharacterAtlas, EveryKeyHasItsAtlasWithEveryPrefixAndIndex) {
    ASSERT_EQ(characters().size(), 30u);
    for (const Character& c : characters()) {
        SCOPED_TRACE(c.key);
        const std::string image = "assets/shared/images/" + c.image + ".png";
        ASSERT_TRUE(built().find("shared", image)) << image;
        ASSERT_TRUE(built().find("shared", descriptionPath(c))) << descriptionPath(c);
        const auto atlas = readAtlas(descriptionPath(c), c.packer);
        // An empty atlas is refused as well, since frames.front() is read further down.
        ASSERT_TRUE(atlas && !atlas->frames.empty()) << descriptionPath(c) << " does not parse";
        const Surface sheet = loadPng(image);
        ASSERT_TRUE(sheet) << image;

        for (const Anim& a : c.anims) {
            SCOPED_TRACE(a.name + " \"" + a.prefix + "\"");
            if (a.indices.empty()) {
                const auto frames = atlas->byPrefix(a.prefix);
                EXPECT_GE(int(frames.size()), a.minFrames);
                // A prefix that also caught another animation's frames would play them too.
                for (const AtlasFrame* f : frames) {
                    // For the prefix "BF NOTE UP0" the frame "BF NOTE UP0003" leaves "003" and
                    // passes. The prefix "BF NOTE UP" would leave " MISS0000" from a miss frame
                    // and fail. A name that is exactly the prefix fails too, as it has no number.
                    const std::string rest = f->name.substr(a.prefix.size());
                    EXPECT_TRUE(!rest.empty() && std::all_of(rest.begin(), rest.end(), ::isdigit)) << f->name;
                }
            } else {
                const auto found = atlas->indexed(a.prefix);
                // Each listed index must exist; a gap would shorten the animation.
                for (int i : a.indices)
                    EXPECT_TRUE(found.count(i)) << "index " << i;
            }
        }
        // One untrimmed size for the whole atlas: the offsets line the poses up only then.
        const AtlasFrame& first = atlas->frames.front();
        for (const AtlasFrame& f : atlas->frames) {
            EXPECT_EQ(f.frameWidth, first.frameWidth) << f.name;
            EXPECT_EQ(f.frameHeight, first.frameHeight) << f.name;
            // The cut has to end inside the sheet, or the sprite would sample beyond the picture.
            EXPECT_LE(f.x + f.width, sheet->w) << f.name;
            EXPECT_LE(f.y + f.height, sheet->h) << f.name;
            // These are stored negated: a cut that begins 12 pixels inside the untrimmed frame has
            // frameX -12. A positive value would place the cut beyond the frame's left or top
            // edge.
            EXPECT_LE(f.frameX, 0);
            EXPECT_LE(f.frameY, 0);
        }
    }
}

// Cells are numbered from 0, left to right and then down. On a sheet 1500 pixels wide there are 10
// columns, so cell 23 is column 3 of row 2.
TEST(CharacterAtlas, HealthIconCellsHoldFaces) {
    constexpr int CELL = 150;
    const struct {
        std::string library, path;
        // Inclusive: a last cell of 25 needs room for 26 cells.
        int lastCell;
        // Cells no icon is expected in. They are skipped, not required to be blank.
        std::vector<int> unused;
    } sheets[] = {{"default", "assets/images/iconGrid.png", 25, {18}},
                  {"week8", "assets/week8/images/extra_icons.png", 6, {}}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.path);
        ASSERT_TRUE(built().find(s.library, s.path));
        const Surface sheet = loadPng(s.path);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->w % CELL, 0);
        EXPECT_EQ(sheet->h % CELL, 0);
        const int columns = sheet->w / CELL;
        // Must come before the loop, which divides by the number of columns.
        ASSERT_GT(columns, 0);
        ASSERT_GE(columns * (sheet->h / CELL), s.lastCell + 1);
        for (int cell = 0; cell <= s.lastCell; ++cell) {
            const bool unused = std::count(s.unused.begin(), s.unused.end(), cell) > 0;
            if (!unused) {
                EXPECT_TRUE(cellHasInk(sheet.get(), cell % columns, cell / columns, CELL)) << "cell " << cell;
            }
        }
    }
}

// Covers pictures outside the character table. Each prefix needs frames numbered from 0 without a
// gap up to its minimum, so gfDance must have 0 to 30.
TEST(CharacterAtlas, CastPicturesHoldTheirPrefixes) {
    const struct {
        std::string library, image;
        std::vector<std::string> prefixes;
        int minFrames;
    } pictures[] = {
        {"default", "gfDanceTitle", {"gfDance"}, 31},
        {"default", "campaign_menu_UI_characters",
         {"BF idle dance white", "BF HEY!!", "GF Dancing Beat WHITE", "Dad idle dance BLACK LINE",
          "spooky dance idle BLACK LINES", "Pico Idle Dance", "Mom Idle BLACK LINES", "Parent Christmas Idle",
          "SENPAI idle Black Lines", "zmonster idle"},
         1},
        {"shared", "pauseAlt/bfLol", {"funnyThing"}, 1},
        {"shared", "weeb/Portraits", {"senpai instance 1", "senpaiangry instance 1", "spirit instance 1", "bf instance 1"}, 1},
        {"shared", "weeb/Portraits-pixel",
         {"senpai instance 1", "senpaiangry instance 1", "spirit instance 1", "bf instance 1"}, 1},
        {"shared", "weeb/senpaiCrazy", {"Senpai Pre Explosion"}, 1},
        {"shared", "weeb/senpaiCrazy_pixel", {"Senpai Pre Explosion"}, 1},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.image);
        // The default library lies directly under assets/images, while another one has a folder of
        // its own, such as assets/shared/images.
        const std::string folder = p.library == "default" ? "assets/images/" : "assets/" + p.library + "/images/";
        ASSERT_TRUE(built().find(p.library, folder + p.image + ".png"));
        ASSERT_TRUE(built().find(p.library, folder + p.image + ".xml"));
        const auto atlas = readAtlas(folder + p.image + ".xml", false);
        ASSERT_TRUE(atlas && !atlas->frames.empty());
        for (const std::string& prefix : p.prefixes) {
            // Keyed by number, so two frames with the same number count once towards the minimum.
            const auto found = atlas->indexed(prefix);
            EXPECT_GE(int(found.size()), p.minFrames) << prefix;
            for (int i = 0; i < p.minFrames; ++i)
                EXPECT_TRUE(found.count(i)) << prefix << i;
        }
        // The story menu sizes every character from the first frame's width.
        for (const AtlasFrame& f : atlas->frames)
            EXPECT_EQ(f.frameWidth, atlas->frames.front().frameWidth) << f.name;
    }
}

// Every key's first animation beside its sing pose, both placed by the table's offsets at the
// same sprite position, so that a pose that drifts off its anchor shows at a glance.
TEST(CharacterAtlas, ContactSheet) {
    // Without a picture folder there is nothing to draw, and the test counts as skipped, not
    // failed.
    const auto path = testsupport::picturePath("character-contact-sheet.png");
    if (!path) GTEST_SKIP() << "a picture only: drawn when a picture folder is given";
    // One character takes two cells side by side, 400 pixels wide, with a 22-pixel label strip
    // below. Five of them make the sheet 2000 pixels wide.
    constexpr int CELL_W = 200, CELL_H = 260, LABEL = 22, COLUMNS = 5;
    // Rounds up so that a last, partly filled row still gets its space: 30 characters give 34 / 5
    // = 6 rows, and 31 would give 7.
    const int rows = int(characters().size() + COLUMNS - 1) / COLUMNS;
    Surface out{SDL_CreateRGBSurfaceWithFormat(0, COLUMNS * CELL_W * 2, rows * (CELL_H + LABEL), 32,
                                               SDL_PIXELFORMAT_ARGB8888),
                &SDL_FreeSurface};
    ASSERT_TRUE(out);
    SDL_FillRect(out.get(), nullptr, SDL_MapRGB(out->format, 0x6E, 0x7A, 0x96));
    // Draws straight into the surface, which therefore has to outlive the renderer.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
    ASSERT_TRUE(renderer);
    ASSERT_EQ(TTF_Init(), 0);
    // May be null where this font is not installed; the sheet is then drawn without labels.
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 14);

    // Advances on every path through the loop, failures included, so a broken character leaves an
    // empty cell and the others keep their places.
    int index = 0;
    for (const Character& c : characters()) {
        SCOPED_TRACE(c.key);
        const auto atlas = readAtlas(descriptionPath(c), c.packer);
        const Surface sheet = loadPng("assets/shared/images/" + c.image + ".png");
        if (!atlas || !sheet) {
            // Recorded without ending the test, so the remaining characters are still drawn.
            ADD_FAILURE() << "no atlas";
            ++index;
            continue;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sheet.get());
        std::vector<const Anim*> shown;
        // Picks at most two poses: the first animation, then singLEFT, or singUP where there is no
        // singLEFT. For gf-car that gives danceRight and singUP. A sing pose that is itself the
        // first animation is not shown twice.
        for (const char* name : {c.first.c_str(), "singLEFT", "singUP"}) {
            auto it = std::find_if(c.anims.begin(), c.anims.end(), [&](const Anim& a) { return a.name == name; });
            if (it != c.anims.end() && shown.size() < 2 && (shown.empty() || name != c.first))
                shown.push_back(&*it);
        }
        // World rectangles of the shown frames: drawn at -offset, scaled about the frame centre.
        struct Placed {
            const AtlasFrame* frame;
            SDL_FRect world;
        };
        std::vector<Placed> placed;
        for (const Anim* a : shown) {
            const auto frames = framesOf(*atlas, *a);
            // A pose without frames is reported and left out; the other one can still be drawn.
            if (frames.empty()) {
                ADD_FAILURE() << "no frames for " << a->name;
                continue;
            }
            const AtlasFrame* f = frames.front();
            // Mirroring measures the cut from the opposite edge. In a frame 100 wide, a cut 30
            // wide that starts at 10 has its left edge at 100 - (10 + 30) = 60.
            const double cutX = c.mirrored ? f->frameWidth - (-f->frameX + f->width) : -f->frameX;
            const double cutY = -f->frameY;
            // Scaling moves the cut away from the frame's centre, while the offset itself is not
            // scaled. With a frame 100 wide, a cut at 10, scale 6 and no offset, x is 50 + (10 -
            // 50) * 6 = -190.
            const double x = -a->ox + f->frameWidth / 2.0 + (cutX - f->frameWidth / 2.0) * c.scale;
            const double y = -a->oy + f->frameHeight / 2.0 + (cutY - f->frameHeight / 2.0) * c.scale;
            placed.push_back({f, {float(x), float(y), float(f->width * c.scale), float(f->height * c.scale)}});
        }
        // The code below starts from placed[0], so a character with nothing to show must leave
        // here, after freeing its texture.
        if (placed.empty()) {
            SDL_DestroyTexture(texture);
            ++index;
            continue;
        }
        // Grows one box around all the poses. Measuring both from the same corner is what keeps
        // their relative drift visible.
        float left = placed[0].world.x, top = placed[0].world.y;
        float right = left + placed[0].world.w, bottom = top + placed[0].world.h;
        for (const Placed& p : placed) {
            left = std::min(left, p.world.x);
            top = std::min(top, p.world.y);
            right = std::max(right, p.world.x + p.world.w);
            bottom = std::max(bottom, p.world.y + p.world.h);
        }
        // One factor serves both poses, the smaller of the two so that neither side overflows; the
        // 10 leaves a margin of 5 all round. A box of 380 by 1000 gives min(0.5, 0.25) = 0.25.
        const float fit = std::min((CELL_W - 10) / (right - left), (CELL_H - 10) / (bottom - top));
        // Index 7 is column 2 of row 1, so its corner is at (800, 282).
        const int cellX = (index % COLUMNS) * CELL_W * 2, cellY = (index / COLUMNS) * (CELL_H + LABEL);
        SDL_SetRenderDrawColor(renderer, 0x58, 0x62, 0x7C, 255);
        const SDL_Rect back{cellX + 2, cellY + 2, CELL_W * 2 - 4, CELL_H + LABEL - 4};
        SDL_RenderFillRect(renderer, &back);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            const SDL_Rect src{p.frame->x, p.frame->y, p.frame->width, p.frame->height};
            // Pose i goes into the i-th half of the cell but keeps its distance from the common
            // corner. Aligning each pose to its own edge would hide a wrong offset.
            const SDL_FRect dst{cellX + int(i) * CELL_W + 5 + (p.world.x - left) * fit, cellY + 5 + (p.world.y - top) * fit,
                                p.world.w * fit, p.world.h * fit};
            // The flip turns only the pixels inside dst; the position was already mirrored through
            // cutX.
            SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        // The first pose's lowest pixel: where the feet of every pose should stand.
        SDL_SetRenderDrawColor(renderer, 0xFF, 0xE0, 0x40, 255);
        // Uses the same corner, margin and factor as the poses, so the line meets the first pose's
        // lower edge and can be compared with the second across both halves.
        const int base = cellY + 5 + int((placed[0].world.y + placed[0].world.h - top) * fit);
        SDL_RenderDrawLine(renderer, cellX + 4, base, cellX + CELL_W * 2 - 4, base);
        SDL_DestroyTexture(texture);
        if (font) {
            SDL_Surface* label = TTF_RenderUTF8_Blended(font, c.key.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, label);
            // Sits in the strip below the poses, which end 5 pixels above it at the latest.
            const SDL_Rect at{cellX + 8, cellY + CELL_H, label->w, label->h};
            SDL_RenderCopy(renderer, text, nullptr, &at);
            SDL_DestroyTexture(text);
            SDL_FreeSurface(label);
        }
        ++index;
    }
    // Carries out any drawing still queued, so it has to come before the renderer is destroyed and
    // the surface is saved.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    if (font)
        TTF_CloseFont(font);
    TTF_Quit();
    EXPECT_EQ(IMG_SavePNG(out.get(), path->c_str()), 0) << *path;
}
