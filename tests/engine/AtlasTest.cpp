/*
 * Checks how frame lists are read from Sparrow XML and from packer text, and what comes back when
 * a description or an image cannot be used. Bad input is expected to give a usable object, either
 * an empty frame list or a placeholder image, along with a trace line. The tests therefore install
 * a trace capture before they load anything, then inspect both the result and the captured text.
 */
#include "flx/anim/AtlasFrames.hpp"
#include "flx/anim/AnimationController.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string fixtures = MORV_FIXTURES;

// Collects trace lines for as long as it lives. The sink points at this very object, so it must
// not be copied or moved, and since the destructor clears the sink, two captures must not overlap.
struct TraceCapture {
    std::vector<std::string> lines;
    TraceCapture() {
        flx::Trace::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceCapture() { flx::Trace::setSink({}); }
    bool mentions(const std::string& text) const {
        for (auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

TEST(Atlas, SparrowFramesKeepTrimRotationAndFileOrder) {
    TraceCapture trace;
    auto atlas = flx::AtlasFrames::fromSparrow(fixtures + "/atlas.png", fixtures + "/atlas.xml");
    ASSERT_EQ(atlas->frames.size(), 7u);
    const flx::Frame& trimmed = atlas->frames[0];
    EXPECT_EQ(trimmed.name, "run0002");
    // The frame was trimmed: its pixels sit 1 right and 1 down inside a 4 x 4 source, and both
    // facts are needed to draw it in place.
    EXPECT_EQ(trimmed.offset, flx::Point(1, 1));
    EXPECT_EQ(trimmed.sourceWidth, 4);
    EXPECT_EQ(trimmed.sourceHeight, 4);
    const flx::Frame& plain = atlas->frames[1];
    EXPECT_EQ(plain.offset, flx::Point(0, 0));
    EXPECT_EQ(plain.sourceWidth, 2);
    const flx::Frame& rotated = atlas->frames[2];
    EXPECT_TRUE(rotated.rotated);
    // The shown size of the rotated frame is 3 wide and 2 high, and its source width agrees with
    // the shown width.
    EXPECT_EQ(rotated.shownWidth(), 3);
    EXPECT_EQ(rotated.shownHeight(), 2);
    EXPECT_EQ(rotated.sourceWidth, 3);
    // Indices count the frames that were kept, so the last of the seven is 6.
    EXPECT_EQ(atlas->indexOf("logo"), 6);
    // The frame without a size and the one outside the image are left out, by name.
    EXPECT_TRUE(trace.mentions("\"nosize\""));
    EXPECT_TRUE(trace.mentions("\"outside0001\""));
    // A second load of the same pair gives an equal handle, not merely equal contents.
    EXPECT_EQ(atlas, flx::AtlasFrames::fromSparrow(fixtures + "/atlas.png", fixtures + "/atlas.xml"));
}

TEST(Atlas, PackerTextReadsOneFramePerLine) {
    TraceCapture trace;
    auto atlas = flx::AtlasFrames::fromPacker(fixtures + "/atlas.png", fixtures + "/atlas.txt");
    // Two lines are usable; the malformed line and tree2 are left out and traced.
    ASSERT_EQ(atlas->frames.size(), 2u);
    EXPECT_EQ(atlas->frames[1].name, "tree1");
    EXPECT_EQ(atlas->frames[1].region, (flx::Rect{4, 0, 4, 4}));
    EXPECT_TRUE(trace.mentions("bad line"));
    EXPECT_TRUE(trace.mentions("tree2"));
}

TEST(Atlas, BadFilesGiveATraceAndAnEmptyList) {
    struct Case {
        std::string image, description;
        bool packer;
    };
    // The cases are broken XML, a missing XML file, packer text given to the XML reader, and a
    // missing text file.
    for (const Case& c : {Case{"atlas.png", "truncated.xml", false}, Case{"atlas.png", "missing.xml", false},
                          Case{"atlas.png", "atlas.txt", false}, Case{"atlas.png", "missing.txt", true}}) {
        // A new capture for each case keeps an earlier message from satisfying the check.
        TraceCapture trace;
        auto atlas = c.packer ? flx::AtlasFrames::fromPacker(fixtures + "/" + c.image, fixtures + "/" + c.description)
                              : flx::AtlasFrames::fromSparrow(fixtures + "/" + c.image, fixtures + "/" + c.description);
        EXPECT_TRUE(atlas->frames.empty()) << c.description;
        EXPECT_TRUE(trace.mentions(c.description)) << c.description;
        // An empty list must not upset the controller: the prefix matches nothing, play has
        // nothing to start, and the current frame is null.
        flx::AnimationController animation;
        animation.setFrames(atlas);
        animation.addByPrefix("run", "run");
        animation.play("run");
        EXPECT_EQ(animation.frame(), nullptr);
    }
}

TEST(Atlas, MissingOrUndecodableImageBecomesAPlaceholder) {
    for (std::string name : {"no-such.png", "broken.png"}) {
        TraceCapture trace;
        auto graphic = flx::GraphicsCache::get(fixtures + "/" + name);
        EXPECT_TRUE(graphic->placeholder);
        EXPECT_EQ(graphic->width(), flx::GraphicsCache::PLACEHOLDER_SIZE);
        EXPECT_EQ(graphic->pixel(0, 0), flx::Color::MAGENTA);
        ASSERT_EQ(trace.lines.size(), 1u);
        EXPECT_TRUE(trace.mentions(name));
        // The placeholder is cached under the path, so asking again adds no second trace line.
        flx::GraphicsCache::get(fixtures + "/" + name);
        EXPECT_EQ(trace.lines.size(), 1u);
    }
    // Empties the shared cache so that the placeholders do not stay for later tests.
    flx::GraphicsCache::clear();
}
