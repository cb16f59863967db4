/*
 * Holds the generated pictures against inventory(). checkNeed() takes one entry: it looks up the
 * PNG and its descriptor in the manifest, reads the sheet size from the PNG header, then checks
 * the parsed frames against the sheet and the names the entry asks for. The first two tests divide
 * the table by the cast flag, so an entry is walked by exactly one of them. The others fetch
 * single entries through entry() and check sizes and frame layouts that the table cannot express.
 */
#include "GeneratedAssets.hpp"
#include "Inventory.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace {

const GeneratedAssets& built() {
    static const GeneratedAssets assets{MORV_BUILD_ROOT};
    return assets;
}

// "weeb/petals" in shared becomes "assets/shared/images/weeb/petals.png", while "menuBG" in
// default becomes "assets/images/menuBG.png". find() compares whole strings, so this must match
// the manifest's form exactly.
std::string imagePath(const ImageNeed& need, const std::string& extension) {
    const std::string folder = need.library == "default" ? "assets/" : "assets/" + need.library + "/";
    return folder + "images/" + need.key + extension;
}

struct Size {
    int width = 0, height = 0;
};

// Width and height from the PNG header; zero when the bytes are no PNG.
Size pngSize(const std::string& bytes) {
    // The letters "PNG" follow the first byte of the signature, and the height ends at byte 23, so
    // 24 bytes are enough for the reads below.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {};
    // PNG stores numbers with the highest byte first: 0, 0, 2, 128 is 2 * 256 + 128 = 640. Without
    // the unsigned casts a byte above 127 could be negative and spoil the higher bits.
    auto be = [&](std::size_t at) {
        return int((unsigned char)bytes[at] << 24 | (unsigned char)bytes[at + 1] << 16 |
                   (unsigned char)bytes[at + 2] << 8 | (unsigned char)bytes[at + 3]);
    };
    return {be(16), be(20)};
}

// x, y, width and height give the region on the sheet. frameWidth and frameHeight give the full
// frame and equal the region where the descriptor names no other size.
struct Frame {
    std::string name;
    int x, y, width, height, frameWidth, frameHeight;
};

// The frames of an atlas descriptor, in file order; failures are reported against `path`.
std::vector<Frame> readFrames(const ImageNeed& need) {
    std::vector<Frame> frames;
    if (need.kind == AssetKind::Sparrow) {
        const std::string path = imagePath(need, ".xml");
        pugi::xml_document doc;
        const std::string text = built().read(path);
        // ASSERT macros need a void function, so the failure is added by hand and an empty list
        // returned.
        if (!doc.load_buffer(text.data(), text.size())) {
            ADD_FAILURE() << path << " does not parse";
            return frames;
        }
        const pugi::xml_node atlas = doc.child("TextureAtlas");
        // The atlas must name its picture without folders: "weeb/petals" expects "petals.png". For
        // a key without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
        // key.
        EXPECT_EQ(std::string(atlas.attribute("imagePath").value()),
                  need.key.substr(need.key.rfind('/') + 1) + ".png") << path;
        for (pugi::xml_node sub : atlas.children("SubTexture"))
            frames.push_back({sub.attribute("name").value(), sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                              sub.attribute("width").as_int(), sub.attribute("height").as_int(),
                              sub.attribute("frameWidth").as_int(sub.attribute("width").as_int()),
                              sub.attribute("frameHeight").as_int(sub.attribute("height").as_int())});
    } else {
        std::istringstream lines(built().read(imagePath(need, ".txt")));
        std::string line;
        while (std::getline(lines, line)) {
            // A line such as "up_0 = 10 20 30 40" has eq = 4; the name is what stands before it,
            // and the four numbers start 3 characters later.
            const auto eq = line.find(" = ");
            Frame f{line.substr(0, eq), 0, 0, 0, 0, 0, 0};
            std::istringstream(line.substr(eq + 3)) >> f.x >> f.y >> f.width >> f.height;
            f.frameWidth = f.width;
            f.frameHeight = f.height;
            frames.push_back(f);
        }
    }
    return frames;
}

// A fatal check ends only this function, so the loops in the tests go on to the next entry.
void checkNeed(const ImageNeed& need) {
    // Adds the library and key to each failure below, since messages about frames do not name the
    // sheet.
    SCOPED_TRACE(need.library + ":" + need.key);
    const std::string png = imagePath(need, ".png");
    ASSERT_TRUE(built().find(need.library, png)) << png << " is not in manifest/" << need.library << ".json";
    const Size sheet = pngSize(built().read(png));
    ASSERT_GT(sheet.width, 0) << png << " is no PNG";
    if (need.kind == AssetKind::Image)
        return;
    const std::string descriptor = imagePath(need, need.kind == AssetKind::Sparrow ? ".xml" : ".txt");
    ASSERT_TRUE(built().find(need.library, descriptor)) << descriptor << " is not in its manifest";

    const std::vector<Frame> frames = readFrames(need);
    ASSERT_FALSE(frames.empty());
    // Serves twice: to find duplicate names here and to look up the needed frames at the end.
    std::set<std::string> names;
    for (const Frame& f : frames) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name << " appears twice";
        // The far edges may touch the border: on a sheet 100 wide, x = 90 with width 10 fits, x =
        // 91 does not.
        EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.width > 0 && f.height > 0 && f.x + f.width <= sheet.width &&
                    f.y + f.height <= sheet.height)
            << f.name << " lies outside the sheet";
    }
    for (const FrameNeed& n : need.frames) {
        if (need.kind == AssetKind::Packer) {
            const auto count = std::count_if(frames.begin(), frames.end(),
                                             [&](const Frame& f) { return f.name.rfind(n.prefix, 0) == 0; });
            EXPECT_GE(count, long(n.indices.size())) << "frames starting with \"" << n.prefix << "\"";
            continue;
        }
        // The index is padded to four digits, so prefix "BF HEY" with 0 looks for "BF HEY0000".
        for (int i : n.indices)
            EXPECT_TRUE(names.count(fmt::format("{}{:04d}", n.prefix, i))) << "no frame " << n.prefix << " " << i;
    }
}

// Returns the first entry with this key, whatever its library. An unknown key throws, which fails
// the running test instead of passing over the check.
const ImageNeed& entry(const std::string& key) {
    for (const ImageNeed& need : inventory())
        if (need.key == key)
            return need;
    throw std::logic_error("no inventory entry " + key);
}

} // namespace

TEST(Inventory, EveryPictureIsInItsLibraryWithTheFramesTheGameAsksFor) {
    for (const ImageNeed& need : inventory())
        if (!need.cast)
            checkNeed(need);
}

// The cast: characters, health icons, the menus' and cut-scenes' figures.
TEST(Inventory, EveryCastPictureIsInItsLibraryWithTheFramesTheGameAsksFor) {
    for (const ImageNeed& need : inventory())
        if (need.cast)
            checkNeed(need);
    for (const char* key : {"iconGrid", "extra_icons"}) {
        const ImageNeed& grid = entry(key);
        const Size size = pngSize(built().read(imagePath(grid, ".png")));
        EXPECT_EQ(size.width % 150, 0) << key;
        EXPECT_EQ(size.height % 150, 0) << key;
        // Counts whole cells: 1500 by 450 gives 10 * 3 = 30, enough for the 26 of iconGrid. An
        // unreadable picture has size 0 and passes the remainder checks, but fails here.
        EXPECT_GE((size.width / 150) * (size.height / 150), std::string(key) == "iconGrid" ? 26 : 7) << key;
    }
}

TEST(Inventory, PixelNoteSheetsHaveTheirExactCellGrid) {
    // The arrow sheet must have this exact width but may be taller; the hold sheet is fixed in
    // both directions.
    const Size arrows = pngSize(built().read(imagePath(entry("weeb/arrow_pixel"), ".png")));
    EXPECT_EQ(arrows.width, 68);
    EXPECT_GE(arrows.height, 85);
    const Size holds = pngSize(built().read(imagePath(entry("weeb/arrow_pixel_hold"), ".png")));
    EXPECT_EQ(holds.width, 28);
    EXPECT_EQ(holds.height, 12);
}

TEST(Inventory, FrameLayoutsTheScreensRelyOn) {
    // The alternate pause buttons take frame 0 of one prefix, then frame 0 of the next.
    for (const Frame& f : readFrames(entry("pauseAlt/pauseUI")))
        EXPECT_EQ(f.name.substr(f.name.size() - 4), "0000") << f.name;

    // Bold letters are laid out top-aligned in rows: one frame height for all of them.
    std::set<int> boldHeights;
    const std::vector<Frame> letters = readFrames(entry("alphabet"));
    for (const Frame& f : letters)
        if (f.name.find(" bold") != std::string::npos)
            boldHeights.insert(f.frameHeight);
    // A sheet without bold frames fails too, as the set would then be empty.
    EXPECT_EQ(boldHeights.size(), 1u);
    // Symbols without a glyph show the first frame: it must belong to no glyph's animation.
    ASSERT_FALSE(letters.empty());
    // front() is the first frame in file order. If it were "A bold0000", it would start with the
    // glyph prefix "A bold" and fail.
    for (const FrameNeed& n : entry("alphabet").frames)
        EXPECT_NE(letters.front().name.rfind(n.prefix, 0), 0u) << letters.front().name << " is glyph " << n.prefix;
}
