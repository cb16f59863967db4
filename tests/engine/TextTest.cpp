/*
 * Checks text layout, the picture drawn for it and font lookup. Expected sizes come from
 * FontRasterizer's own measurements plus the gutter or border, so the layout tests hold for
 * whatever metrics the default font has. Where a measurement is not enough, the tests read pixels,
 * whose top byte is the alpha. The last tests cover how long pictures live and what a missing font
 * does.
 */
#include "flx/platform/Trace.hpp"
#include "flx/render/FontRasterizer.hpp"
#include "flx/text/Fonts.hpp"
#include "flx/text/Text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reference is good until the text makes its next picture or goes away, so fetch it again
// after a change.
const flx::Graphic& picture(const flx::Text& text) { return *text.frames()->graphic(); }

// First and last columns holding ink of at least half cover, within rows [top, bottom).
std::pair<int, int> inkColumns(const flx::Graphic& image, int top, int bottom) {
    // These starting values are also the answer when no ink is found: `last` is then -1 and lies
    // left of `first`.
    int first = image.width(), last = -1;
    for (int py = top; py < bottom; ++py) {
        for (int px = 0; px < image.width(); ++px) {
            if ((image.pixel(px, py) >> 24) >= 128) {
                first = std::min(first, px);
                last = std::max(last, px);
            }
        }
    }
    return {first, last};
}

int lineHeight(int size) { return flx::FontRasterizer::lineHeight(*flx::Fonts::defaultFont(), size); }

}  // namespace

TEST(Text, AutoSizeFitsTheWidestLineWithTheGutter) {
    flx::Text text(0, 0, 0, "ab\nabcdef", 16);
    // Measured for the longer line alone: "ab" must not affect the width.
    int widest = flx::FontRasterizer::lineWidth(*flx::Fonts::defaultFont(), 16, "abcdef");
    EXPECT_EQ(text.lines(), (std::vector<std::string>{"ab", "abcdef"}));
    EXPECT_EQ(text.width, widest + 2 * flx::Text::GUTTER);
    EXPECT_EQ(text.height, 2 * lineHeight(16) + 2 * flx::Text::GUTTER);
    EXPECT_EQ(picture(text).width(), text.width);

    flx::Text empty(0, 0, 0, "", 16);
    EXPECT_EQ(empty.width, 2 * flx::Text::GUTTER);
    // Empty text still takes up the height of one line.
    EXPECT_EQ(empty.height, lineHeight(16) + 2 * flx::Text::GUTTER);
}

TEST(Text, WordWrapKeepsEveryLineInsideTheFieldAndCutsOverlongWords) {
    const std::string words = "the quick brown fox jumps over the lazy dog again and again";
    flx::Text text(0, 0, 120, words, 16);
    // With a field width set, the box keeps that width even if no line fills it. The lines
    // themselves have the gutter on both sides less.
    EXPECT_EQ(text.width, 120);
    ASSERT_GT(text.lines().size(), 2u);
    std::string joined;
    for (const std::string& line : text.lines()) {
        EXPECT_LE(flx::FontRasterizer::lineWidth(*flx::Fonts::defaultFont(), 16, line), 120 - 2 * flx::Text::GUTTER)
            << line;
        // Putting one space back at each break must give the original, which shows that wrapping
        // drops just the space it breaks at.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, words);
    EXPECT_EQ(text.height, double(text.lines().size()) * lineHeight(16) + 2 * flx::Text::GUTTER);

    // 52 letters without a space can only be cut inside the word. The pieces are joined with
    // nothing between them, because such a cut neither adds nor loses a character.
    text.setText("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    ASSERT_GT(text.lines().size(), 1u);
    std::string rejoined;
    for (const std::string& line : text.lines()) rejoined += line;
    EXPECT_EQ(rejoined, "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");

    // Without a field width nothing wraps.
    text.setFieldWidth(0);
    // Setting the width to 0 lays out the current text again and turns automatic sizing back on.
    EXPECT_EQ(text.lines().size(), 1u);
    EXPECT_TRUE(text.autoSize());
}

TEST(Text, EachLineIsAlignedWithinTheBox) {
    struct Case {
        flx::TextAlign align;
        const char* name;
    };
    for (Case c : {Case{flx::TextAlign::LEFT, "left"}, Case{flx::TextAlign::CENTER, "center"},
                   Case{flx::TextAlign::RIGHT, "right"}}) {
        SCOPED_TRACE(c.name);
        // Both lines use the same letter, so the blank margin beside the glyph is equal and the
        // ink edges can be compared directly.
        flx::Text text(0, 0, 0, "I\nIIIIIIII", 24);
        text.setAlignment(c.align);
        const flx::Graphic& image = picture(text);
        int row = lineHeight(24);
        auto [shortLeft, shortRight] = inkColumns(image, 0, 2 + row);
        auto [longLeft, longRight] = inkColumns(image, 2 + row, image.height());
        switch (c.align) {
        case flx::TextAlign::LEFT: EXPECT_NEAR(shortLeft, longLeft, 1); break;
        case flx::TextAlign::RIGHT: EXPECT_NEAR(shortRight, longRight, 1); break;
        // Left plus right is twice the centre, which avoids halves: ink from 10 to 14 gives 24,
        // centred on 12. A tolerance of 2 here is therefore one pixel of centre.
        case flx::TextAlign::CENTER: EXPECT_NEAR(shortLeft + shortRight, longLeft + longRight, 2); break;
        }
    }
}

TEST(Text, OutlineAndShadowGrowThePictureAndDrawInTheBorderColour) {
    flx::Text plain(0, 0, 0, "Hello", 20);
    flx::Text outlined(0, 0, 0, "Hello", 20);
    outlined.setFormat("", 20, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE,
                       flx::Color::BLACK);
    outlined.setBorderSize(2);
    // An outline of 2 goes on both sides, adding 4. The shadow of 3 further down falls on one side
    // and adds 3.
    EXPECT_EQ(outlined.width, plain.width + 4);
    EXPECT_EQ(outlined.height, plain.height + 4);

    // Left of the first glyph's ink lies a black rim, and the ink itself stays white.
    const flx::Graphic& image = picture(outlined);
    // Ink is measured on the plain text, since in the outlined one the rim would count as ink too.
    auto [inkLeft, inkRight] = inkColumns(picture(plain), 0, int(plain.height));
    int middle = int(outlined.height) / 2;
    int first = -1;
    // Stops at the first nearly opaque pixel from the left in the middle row, passing over the
    // faint edge of the rim.
    for (int px = 0; px < image.width() && first < 0; ++px) {
        if ((image.pixel(px, middle) >> 24) >= 200) first = px;
    }
    ASSERT_GE(first, 0);
    EXPECT_EQ(image.pixel(first, middle) & 0xFFFFFF, 0u);
    // The glyph's ink sits 2 further right in the outlined picture, so the rim has to begin at
    // least one pixel before inkLeft + 2.
    EXPECT_LE(first, inkLeft + 2 - 1);
    EXPECT_GT(inkRight, inkLeft);

    flx::Text shadowed(0, 0, 0, "Hello", 20);
    shadowed.setBorderStyle(flx::TextBorderStyle::SHADOW, flx::Color::RED, 3);
    EXPECT_EQ(shadowed.width, plain.width + 3);
    EXPECT_EQ(shadowed.height, plain.height + 3);
}

TEST(Text, PictureIsMadeAgainOnlyWhenSomethingChanged) {
    flx::Text text(0, 0, 0, "same", 12);
    const flx::Graphic* before = &picture(text);
    // Each of these four calls sets a value the text already has, so the picture must remain the
    // same object.
    text.setText("same");
    text.setSize(12);
    text.setColor(flx::Color::WHITE);
    text.setAlignment(flx::TextAlign::LEFT);
    EXPECT_EQ(&picture(text), before);
    text.setColor(flx::Color::RED);
    EXPECT_NE(&picture(text), before);
    int opaque = 0;
    for (std::uint32_t pixel : picture(text).pixels()) {
        // Smoothed edges have partial alpha, so just the fully opaque pixels are compared.
        // Counting them keeps the test from passing on a picture that has none.
        if ((pixel >> 24) == 255) {
            EXPECT_EQ(pixel, flx::Color::RED);
            ++opaque;
        }
    }
    EXPECT_GT(opaque, 0);
}

// A song makes a text for every hit: their pictures must not pile up until the next switch.
TEST(Text, PicturesGoWithTheTextAndWithEachNewPicture) {
    // Weak pointers, so that the test itself does not keep any of the pictures alive.
    std::weak_ptr<const flx::Graphic> gone, replaced, shown;
    {
        auto text = flx::make<flx::Text>(0, 0, 0, "12ms", 20);
        gone = text->frames()->graphic();
    }
    flx::Text text(0, 0, 0, "first", 20);
    replaced = text.frames()->graphic();
    text.setText("second");
    shown = text.frames()->graphic();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(replaced.expired());
    EXPECT_FALSE(shown.expired());
}

TEST(Fonts, LookupByFamilyOrPathAndAMissingFamilyFallsBackWithATraceLine) {
    // Asserted because the lookups below dereference their result. The path is relative, so the
    // test has to run from the directory that holds `assets`.
    ASSERT_TRUE(flx::Fonts::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf"));
    EXPECT_EQ(flx::Fonts::find("VCR OSD Mono")->path, "assets/fonts/vcr.ttf");
    EXPECT_EQ(flx::Fonts::find("assets/fonts/vcr.ttf")->family, "VCR OSD Mono");

    std::vector<std::string> lines;
    flx::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(flx::Fonts::registerFont("Nowhere", "assets/fonts/none.ttf"));
    flx::Text text(0, 0, 0, "fallback", 12);
    text.setFont("Monsterrat");
    flx::Trace::setSink({});
    // The failed registration and the unknown family together leave two lines. The find() below
    // runs after the sink is removed and cannot add to them.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(flx::Fonts::find("Monsterrat"), flx::Fonts::defaultFont());
    // Wider than the gutters alone, so the text was really laid out with the fallback font.
    EXPECT_GT(text.width, 2 * flx::Text::GUTTER);
}
