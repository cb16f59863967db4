/*
 * Checks how a text turns into glyphs and where they stand, in a started game with an empty
 * screen. Untyped texts are laid out on construction and measured at once, while typed ones must
 * be added to the state and run for some frames before their glyphs exist. Menu rows are also run
 * through frames, first to check the glide itself and then to compare the settled rows with the
 * quads drawn. Expected positions build on the measured glyph widths and heights, so they follow
 * the atlas.
 */
#include "Alphabet.hpp"
#include "DrawnFrame.hpp"
#include "Pictures.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class Screen : public flx::State {};

class AlphabetTest : public ::testing::Test {
protected:
    void SetUp() override { game.enter(flx::make<Screen>()); }

    // Keeps the members' order. An index counts glyphs, not characters, since spaces make none; a
    // member of another type would show up as a null entry.
    std::vector<flx::Ref<AlphaCharacter>> glyphs(Alphabet& text) {
        std::vector<flx::Ref<AlphaCharacter>> all;
        for (auto& member : text.members()) all.push_back(std::dynamic_pointer_cast<AlphaCharacter>(member));
        return all;
    }

    static std::string frameName(const AlphaCharacter& glyph) { return glyph.animation.frame()->name; }
    static double right(const AlphaCharacter& glyph) { return glyph.x + glyph.width; }

    testsupport::StartedGame game;
};

}  // namespace

TEST_F(AlphabetTest, PlainTextPlacesLettersOnly) {
    // The gap is the space between the first two glyphs. Two blanks in a row widen it by 40 once,
    // not twice, and an untyped hyphen counts as a blank.
    struct Case { std::string text; std::size_t count; double gap; };
    for (const Case& c : {Case{"a  b", 2, 40}, Case{"a-b", 2, 40}, Case{"ab12?", 2, 0}, Case{"a b-c", 3, 40}}) {
        Alphabet text(0, 0, c.text);
        auto g = glyphs(text);
        ASSERT_EQ(g.size(), c.count) << c.text;
        EXPECT_EQ(g[0]->x, 0) << c.text;
        EXPECT_DOUBLE_EQ(g[1]->x, right(*g[0]) + c.gap) << c.text;
    }
    Alphabet leading(0, 0, " a");
    EXPECT_EQ(glyphs(leading)[0]->x, 40);

    // Positions are the text's own: a text elsewhere is the same text moved.
    Alphabet moved(100, 50, "Ab");
    auto g = glyphs(moved);
    EXPECT_EQ(g[0]->x, 100);
    EXPECT_DOUBLE_EQ(g[1]->x, right(*g[0]));
    EXPECT_EQ(frameName(*g[0]).rfind("A capital", 0), 0u);
    EXPECT_EQ(frameName(*g[1]).rfind("b lowercase", 0), 0u);
    // The text's y plus 110 gives the line at 160, and a glyph's top is its own height above that,
    // so tall and short letters share their foot.
    EXPECT_DOUBLE_EQ(g[0]->y, 50 + 110 - g[0]->height) << "letters stand on the line 110";
    EXPECT_DOUBLE_EQ(g[1]->y + g[1]->height, g[0]->y + g[0]->height);

    Alphabet bold(0, 0, "Ab", true);
    auto b = glyphs(bold);
    EXPECT_EQ(frameName(*b[0]).rfind("A bold", 0), 0u);
    EXPECT_EQ(frameName(*b[1]).rfind("B bold", 0), 0u);
    // The animation keeps the character as written, "b", though the frame it shows is the capital
    // "B bold".
    EXPECT_EQ(b[0]->animation.name(), "A");
    EXPECT_EQ(b[1]->animation.name(), "b");
    EXPECT_EQ(b[0]->y, 0);
}

TEST_F(AlphabetTest, EmptyTextMakesNothing) {
    // Compared before and after, because a typed text without characters must not leave a timer
    // waiting.
    std::size_t timers = flx::G::timers.size();
    for (bool typed : {false, true}) {
        Alphabet text(0, 0, "", false, typed);
        EXPECT_EQ(text.length(), 0u);
        EXPECT_EQ(flx::G::timers.size(), timers);
    }
}

// One character per tick: the first 0.05 s after creation, the next after the random interval.
TEST_F(AlphabetTest, TypedTextGrowsOnTheTimer) {
    // Per tick: the voice chance, the voice number when it hits, the next interval (0.065 s).
    flx::G::random.inject({0.9, 0.5, 0.1, 0.0, 0.5, 0.9, 0.5, 0.9, 0.5, 0.9, 0.5});
    auto text = flx::make<Alphabet>(0, 0, "ab\ncd", false, true);
    game.harness->state().add(text);
    // Five frames fall short of the first 0.05 s and seven pass it. The second tick likewise falls
    // between 13 and 15 frames in all.
    game.harness->frames(5);
    EXPECT_EQ(text->length(), 0u);
    game.harness->frames(2);
    EXPECT_EQ(text->length(), 1u);
    game.harness->frames(6);
    EXPECT_EQ(text->length(), 1u);
    game.harness->frames(2);
    EXPECT_EQ(text->length(), 2u) << "the second glyph, with a voice that is missing and silent";
    game.harness->frames(60);
    ASSERT_EQ(text->length(), 4u) << "the line feed makes no glyph";
    EXPECT_EQ(flx::G::timers.size(), 0u) << "one tick per character, then done";

    auto g = glyphs(*text);
    EXPECT_EQ(g[0]->x, 90);
    // Typed glyphs start 90 from the left and stand 3 apart, unlike the untyped ones, which touch.
    EXPECT_DOUBLE_EQ(g[1]->x, 90 + g[0]->width + 3);
    EXPECT_EQ(g[2]->x, 90) << "a line feed starts again at the left";
    EXPECT_EQ(g[2]->row, 1);
    EXPECT_DOUBLE_EQ(g[2]->y, 170 - g[2]->height);
    EXPECT_EQ(text->yMulti, 2);

    // Typed, a hyphen is a glyph of the atlas's first frame; digits and symbols stand at 55.
    auto symbols = flx::make<Alphabet>(0, 0, "a-5.", false, true);
    game.harness->state().add(symbols);
    game.harness->frames(60);
    auto s = glyphs(*symbols);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1]->animation.curAnim(), nullptr);
    EXPECT_EQ(s[1]->animation.frameIndex(), 0);
    EXPECT_DOUBLE_EQ(s[1]->x, 90 + s[0]->width + 3);
    EXPECT_EQ(s[2]->y, 55);
    // The period is the exception among the symbols: it sits 50 lower, at 55 + 50 = 105.
    EXPECT_EQ(s[3]->y, 105);
    EXPECT_EQ(frameName(*s[3]).rfind("period", 0), 0u);

    // A bold digit has no frames in the atlas: it shows the first frame and plays nothing.
    auto boldDigits = flx::make<Alphabet>(0, 0, "7!", true, true);
    game.harness->state().add(boldDigits);
    game.harness->frames(60);
    ASSERT_EQ(boldDigits->length(), 2u);
    EXPECT_EQ(glyphs(*boldDigits)[0]->animation.curAnim(), nullptr);
}

TEST_F(AlphabetTest, MenuRowsGlideToTheirSlots) {
    auto selected = flx::make<Alphabet>(0, 0, "story", true);
    auto above = flx::make<Alphabet>(0, 0, "freeplay", true);
    for (auto& row : {selected, above}) {
        row->isMenuItem = true;
        game.harness->state().add(row);
    }
    above->targetY = -1;
    // Taken before any frame runs, to show later that the glide does not shift glyphs within their
    // row.
    double offset = glyphs(*selected)[1]->x - selected->x;

    game.harness->frame();
    // One frame covers 0.3 of the way to the slot: from 0 towards 90 gives 27. The row above aims
    // 20 further left, at 70, and so reaches 21.
    EXPECT_DOUBLE_EQ(selected->x, 27);
    EXPECT_DOUBLE_EQ(selected->y, 345.6 * 0.3);
    EXPECT_DOUBLE_EQ(above->x, 21);
    EXPECT_DOUBLE_EQ(glyphs(*selected)[1]->x - selected->x, offset) << "the glyphs move with the row";

    // Each frame leaves 0.7 of the distance, so after 200 frames the rest is far below the
    // tolerance.
    game.harness->frames(200);
    EXPECT_NEAR(selected->x, 90, 1e-9);
    EXPECT_NEAR(selected->y, 345.6, 1e-9);
    EXPECT_NEAR(above->x, 70, 1e-9);
    EXPECT_NEAR(above->y, 345.6 - 156, 1e-9);
}

// A menu of bold rows above a plain one as drawn once it settles: every row at its slot, each
// letter drawn in its row's band of 156 px, and only the selected row's letters opaque.
TEST_F(AlphabetTest, PictureOfMenuRows) {
    const std::vector<std::pair<std::string, bool>> texts = {
        {"Story Mode", true}, {"Freeplay", true}, {"Options", true}, {"Plain Row - lower case", false}};
    std::vector<flx::Ref<Alphabet>> rows;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Rows start away from their slots, so the positions checked below can only come from the
        // glide.
        auto row = flx::make<Alphabet>(0, 30 + 70 * double(i), texts[i].first, texts[i].second);
        row->isMenuItem = true;
        // The targets run from -2 to 1, which makes the third row, "Options", the selected one at
        // 0.
        row->targetY = double(i) - 2;
        row->setAlpha(row->targetY == 0 ? 1 : 0.6);
        game.harness->state().add(row);
        rows.push_back(row);
    }
    game.harness->frames(120);
    const testsupport::DrawnFrame frame(*game.harness);

    std::vector<int> drawn(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Alphabet& row = *rows[i];
        SCOPED_TRACE(row.text);
        EXPECT_NEAR(row.x, 90 + 20 * row.targetY, 1e-9);
        EXPECT_NEAR(row.y, 345.6 + 156 * row.targetY, 1e-9);
        // Frame names begin with the letter and a space, so the style starts at index 2. The
        // second glyph is used because the first of the plain row is a capital.
        EXPECT_EQ(frameName(*glyphs(row)[1]).find(texts[i].second ? "bold" : "lowercase"), 2u);
    }
    // The quads asked for through one glyph take in the letters of every row, which the counts at
    // the end rely on.
    for (const flx::Quad& quad : frame.of(*glyphs(*rows[0])[0])) {
        const auto row = std::ranges::find_if(rows, [&](const flx::Ref<Alphabet>& r) {
            return testsupport::middleY(quad) > r->y && testsupport::middleY(quad) < r->y + 156;
        });
        ASSERT_NE(row, rows.end()) << "a letter outside every row at y " << testsupport::middleY(quad);
        EXPECT_GE(quad.corners[0].x, (*row)->x - 1e-3) << (*row)->text;
        // An alpha of 0.6 is drawn as 0.6 * 255 = 153.
        EXPECT_EQ(quad.color.alpha(), (*row)->targetY == 0 ? 255 : 153) << (*row)->text;
        ++drawn[std::size_t(row - rows.begin())];
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Spaces have no glyph and no quad: "Story Mode" counts nine.
        EXPECT_EQ(drawn[i], int(rows[i]->length())) << "every letter of " << texts[i].first << " is drawn";
    }

    // The picture is written only when a path is given; the checks above do not depend on it.
    if (auto path = testsupport::picturePath("alphabet-menu-rows.png")) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }
}
