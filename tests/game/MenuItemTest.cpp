/*
 * Runs story menu titles and character sprites through their update and set calls and checks
 * position, tint, scale, flip and visibility. Items read the elapsed time and the saved frame rate
 * cap from globals, so the fixture clears both after each test.
 */
#include "BuiltAssets.hpp"
#include "MenuCharacter.hpp"
#include "MenuItem.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

namespace {

class StoryMenuParts : public ::testing::Test {
protected:
    void TearDown() override {
        flx::G::elapsed = 0;
        flx::G::save.data().erase("fpsCap");
    }

    BuiltAssets assets;
};

}  // namespace

TEST_F(StoryMenuParts, TitleGlidesByTheSavedFrameRateCap) {
    struct Case { double cap; double firstStep; };
    // The unsaved case has to come first, because a cap once stored stays in the save until
    // TearDown. The first step shrinks as the cap grows: 81.6 at 60, 40.8 at 120, 20.4 at 240, and
    // no saved cap behaves like 120.
    for (const Case& c : {Case{0, 40.8}, Case{60, 81.6}, Case{120, 40.8}, Case{240, 20.4}}) {
        if (c.cap > 0) flx::G::save.data()["fpsCap"] = c.cap;
        MenuItem item(0, 0, 3);
        item.update(1.0 / 120);
        EXPECT_NEAR(item.y, c.firstStep, 1e-9) << "cap " << c.cap << " (0: not saved)";
        item.targetY = -1;
        for (int i = 0; i < 2000; ++i) item.update(1.0 / 120);
        EXPECT_NEAR(item.y, 360, 1e-6);
        EXPECT_NEAR(item.week->y, 360, 1e-6) << "the picture moves with its group";
    }
}

TEST_F(StoryMenuParts, ChosenTitleFlashesOverItsPeriod) {
    struct Case { double step; int period; };
    for (const Case& c : {Case{1.0 / 120, 12}, Case{1.0 / 60, 6}, Case{0.2, 1}}) {
        // Set before the item is built, since its period is fixed from this value: 1/60 s gives 60
        // / 10 = 6, and 0.2 s gives 0.5, which comes out as 1.
        flx::G::elapsed = c.step;
        MenuItem item(0, 0);
        EXPECT_EQ(item.fakeFramerate, c.period);
        item.update(c.step);
        EXPECT_EQ(item.week->color, c.period == 1 ? MenuItem::flashColor : flx::Color(flx::Color::WHITE))
            << "a period of one update is tinted even before the week is chosen";
        item.startFlashing();
        for (int count = 1; count <= 2 * c.period; ++count) {
            item.update(c.step);
            // With a period of 12, updates 1 to 5 are white, 6 to 11 tinted and 12 white again.
            // With a period of 1, half of it is 0, so every update is tinted.
            bool tinted = count % c.period >= c.period / 2;
            EXPECT_EQ(item.week->color, tinted ? MenuItem::flashColor : flx::Color(flx::Color::WHITE)) << count;
        }
    }
}

TEST_F(StoryMenuParts, CharactersTakeTheirSettingFromTheFirstFramesHitbox) {
    MenuCharacter right(850, 100, 0.5, true);
    EXPECT_EQ(right.width, 250);
    right.setCharacter("gf");
    EXPECT_FALSE(right.flipX) << "a flipped setting on a flipped sprite faces as drawn";
    EXPECT_DOUBLE_EQ(right.scale.x * right.frameWidth(), 375);
    EXPECT_EQ(right.offset, flx::Point(50, 80));
    EXPECT_EQ(right.width, 250) << "the hit box stays";
    // Going from 375 back to 250 shows that the scale is worked out afresh from the hit box, not
    // multiplied onto the last one.
    right.setCharacter("bf");
    EXPECT_DOUBLE_EQ(right.scale.x * right.frameWidth(), 250);

    MenuCharacter left(0, 100, 0.5, false);
    left.setCharacter("pico");
    EXPECT_TRUE(left.flipX);
    EXPECT_EQ(left.animation.name(), "pico");
    left.setCharacter("");
    EXPECT_FALSE(left.visible);
    left.setCharacter("nobody");
    EXPECT_FALSE(left.visible) << "an unknown key changes nothing";
    EXPECT_EQ(left.animation.name(), "pico");
    left.setCharacter("dad");
    EXPECT_TRUE(left.visible);
    EXPECT_FALSE(left.flipX);
}
