/*
 * Checks that an icon key picks the right sheet, cells and mirroring, and that an icon places
 * itself beside the sprite it tracks. Expected cells are written out for chosen keys, and then the
 * class's own two tables are walked so that each entry is also built once.
 */
#include "BuiltAssets.hpp"
#include "HealthIcon.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(HealthIcon, CellsOfBothSheets) {
    BuiltAssets assets;
    struct Case {
        std::string key;
        std::string sheet;
        std::vector<int> cells;
    };
    for (const Case& c : std::vector<Case>{
             {"bf", "images/iconGrid.png", {0, 1}},
             {"bf-old", "images/iconGrid.png", {14, 15}},
             {"bf-pixel2", "images/iconGrid.png", {23}},
             {"gf", "images/iconGrid.png", {16}},
             {"monster-christmas", "images/iconGrid.png", {19, 20}},
             {"spirit-pixelnew", "images/iconGrid.png", {25}},
             {"bf-bad", "week8/images/extra_icons.png", {0, 1}},
             {"gf-bad", "week8/images/extra_icons.png", {2}},
             {"pico-bad", "week8/images/extra_icons.png", {3, 4}},
             {"monster-iphone", "week8/images/extra_icons.png", {5, 6}},
         }) {
        // The side changes only the mirroring; sheet and cells have to be the same for both.
        for (bool player : {false, true}) {
            SCOPED_TRACE(c.key + (player ? " player" : ""));
            HealthIcon icon(c.key, player);
            EXPECT_TRUE(icon.frames()->source().ends_with(c.sheet)) << icon.frames()->source();
            ASSERT_TRUE(icon.animation.curAnim());
            EXPECT_EQ(icon.animation.name(), c.key);
            EXPECT_EQ(icon.animation.curAnim()->frames, c.cells);
            EXPECT_EQ(icon.animation.curAnim()->flipX, player);
            EXPECT_EQ(icon.frameWidth(), 150);
            EXPECT_EQ(icon.scrollFactor, flx::Point(0, 0));
            EXPECT_TRUE(icon.antialiasing);
            // The losing face; a one-cell icon stays on its cell.
            icon.animation.curAnim()->setCurFrame(1);
            // With cells 0 and 1, position 1 shows cell 1. With the single cell 23, position 1
            // does not exist and the icon must stay on 23, so the last cell is right in both
            // cases.
            EXPECT_EQ(icon.animation.frameIndex(), c.cells.back());
        }
    }

    // Every key's cells lie on its sheet.
    for (const auto* sheet : {&HealthIcon::mainSheet(), &HealthIcon::extraSheet()}) {
        // Reads the tables themselves, so a key added to either one is covered without a change
        // here. A missing animation stops the test before curAnim is dereferenced.
        for (const HealthIcon::IconCells& entry : *sheet) {
            HealthIcon icon(entry.key);
            ASSERT_TRUE(icon.animation.curAnim()) << entry.key;
            EXPECT_EQ(icon.animation.curAnim()->frames, entry.cells) << entry.key;
        }
    }
}

TEST(HealthIcon, KeyWithoutIconShowsCellZeroAndTrackerIsFollowed) {
    BuiltAssets assets;
    HealthIcon none("gf-christmas", true);
    EXPECT_FALSE(none.animation.curAnim());
    EXPECT_TRUE(none.frames()->source().ends_with("images/iconGrid.png"));
    EXPECT_EQ(none.animation.frameIndex(), 0);
    // No tracker has been set on this icon, so the update has to cope with a null sprTracker.
    none.update(0.1);

    HealthIcon icon;
    icon.sprTracker = flx::make<flx::Sprite>(100, 200);
    // The width is set by hand to make the sum below independent of the sprite's picture.
    icon.sprTracker->width = 300;
    icon.update(0.1);
    // The icon stands 10 px past the tracker's right edge and 30 px above its top: 100 + 300 + 10
    // = 410 and 200 - 30 = 170.
    EXPECT_EQ(icon.x, 410);
    EXPECT_EQ(icon.y, 170);
}
