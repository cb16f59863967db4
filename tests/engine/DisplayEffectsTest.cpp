/*
 * Checks four display helpers, each through what drives it. Bar and Trail change when their own
 * update is called, Flicker runs on the global timers, which stepTimers advances by hand, and
 * GridOverlay is judged by its pixels. What a bar draws is read from the recorded quads, reduced
 * to their outer edges by spanOf.
 */
#include "flx/core/G.hpp"
#include "flx/display/Bar.hpp"
#include "flx/display/Flicker.hpp"
#include "flx/display/GridOverlay.hpp"
#include "flx/display/Trail.hpp"
#include "flx/testing/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Span {
    float left;
    float right;
    float top;
    float bottom;
};

// Takes the least and greatest of the corners, so the order in which a quad lists them does not
// matter.
Span spanOf(const flx::Quad& quad) {
    Span span{quad.corners[0].x, quad.corners[0].x, quad.corners[0].y, quad.corners[0].y};
    for (const flx::Vertex& corner : quad.corners) {
        span.left = std::min(span.left, corner.x);
        span.right = std::max(span.right, corner.x);
        span.top = std::min(span.top, corner.y);
        span.bottom = std::max(span.bottom, corner.y);
    }
    return span;
}

void stepTimers(int steps) {
    // Twelve steps make 0.1 seconds; tests that must be past a moment take a step or more extra,
    // so rounding cannot decide.
    for (int i = 0; i < steps; ++i) flx::G::timers.update(1.0 / 120);
}

}  // namespace

TEST(Bar, PercentFollowsTheGetterAtUpdateClampedToTheRange) {
    double health = 1;
    flx::Bar bar(0, 0, flx::BarFillDirection::RIGHT_TO_LEFT, 100, 10, [&] { return health; }, 0, 2);
    EXPECT_DOUBLE_EQ(bar.percent(), 50);
    health = 1.5;
    // The getter is not asked between updates, so the change to 1.5 does not show yet.
    EXPECT_DOUBLE_EQ(bar.percent(), 50);
    bar.update(0);
    EXPECT_DOUBLE_EQ(bar.percent(), 75);
    health = 3;
    bar.update(0);
    EXPECT_DOUBLE_EQ(bar.value(), 2);
    EXPECT_DOUBLE_EQ(bar.percent(), 100);
    health = -1;
    bar.update(0);
    EXPECT_DOUBLE_EQ(bar.percent(), 0);

    flx::Bar song(0, 0, flx::BarFillDirection::LEFT_TO_RIGHT, 100, 10, {}, 0, 90000);
    song.setValue(45000);
    song.setRange(0, 30000);
    // Narrowing the range pulls the value in as well: 45000 becomes 30000, which is full.
    EXPECT_DOUBLE_EQ(song.percent(), 100);
    song.setRange(0, 0);
    // An empty range counts as 0 percent, where a plain division would be 0 / 0.
    EXPECT_DOUBLE_EQ(song.percent(), 0);
}

TEST(Bar, FillGrowsFromTheDirectionsStartInWholeDivisions) {
    struct Case {
        flx::BarFillDirection direction;
        int divisions;
        double percent;
        Span fill;
    };
    // The bar covers 10..110 x 20..30. From the right, 25 percent reaches from 110 back to 85.
    // With 4 divisions, 49 percent is 1.96 of them, cut down to 1, so the fill ends at 35;
    // rounding would give 60.
    const Case cases[] = {
        {flx::BarFillDirection::LEFT_TO_RIGHT, 100, 25, {10, 35, 20, 30}},
        {flx::BarFillDirection::RIGHT_TO_LEFT, 100, 25, {85, 110, 20, 30}},
        {flx::BarFillDirection::LEFT_TO_RIGHT, 4, 49, {10, 35, 20, 30}},
        {flx::BarFillDirection::TOP_TO_BOTTOM, 100, 50, {10, 110, 20, 25}},
        {flx::BarFillDirection::BOTTOM_TO_TOP, 100, 50, {10, 110, 25, 30}},
    };
    flx::testing::Harness harness(flx::make<flx::State>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        auto bar = flx::make<flx::Bar>(10, 20, c.direction, 100, 10);
        bar->numDivisions = c.divisions;
        bar->createFilledBar(flx::Color::RED, flx::Color::LIME);
        bar->setPercent(c.percent);
        harness.state().add(bar);
        const auto& quads = harness.record().quads;
        ASSERT_EQ(quads.size(), 2u);
        // The empty part is drawn first and the fill over it.
        Span empty = spanOf(quads[0]), fill = spanOf(quads[1]);
        EXPECT_FLOAT_EQ(empty.left, 10);
        EXPECT_FLOAT_EQ(empty.right, 110);
        EXPECT_FLOAT_EQ(fill.left, c.fill.left);
        EXPECT_FLOAT_EQ(fill.right, c.fill.right);
        EXPECT_FLOAT_EQ(fill.top, c.fill.top);
        EXPECT_FLOAT_EQ(fill.bottom, c.fill.bottom);
        // Taken out so that the next case records no quads but its own two.
        harness.state().remove(bar, true);
    }
}

TEST(Trail, CopiesShowOlderSnapshotsFadingAndStayHiddenUntilTheyHaveOne) {
    auto target = flx::make<flx::Sprite>();
    target->makeGraphic(10, 10);
    // Three copies, a snapshot every second update, and alphas of 0.3, 0.2 and 0.1 from newest to
    // oldest.
    flx::Trail trail(target, nullptr, 3, 2, 0.3, 0.1);
    for (int update = 1; update <= 4; ++update) {
        target->x = update * 100;
        trail.update(0.01);
    }
    // Snapshots at updates 2 and 4: x 200 then 400.
    ASSERT_EQ(trail.length(), 3u);
    EXPECT_TRUE(trail.members[0]->visible);
    EXPECT_DOUBLE_EQ(trail.members[0]->x, 400);
    EXPECT_TRUE(trail.members[1]->visible);
    EXPECT_DOUBLE_EQ(trail.members[1]->x, 200);
    EXPECT_FALSE(trail.members[2]->visible);
    EXPECT_DOUBLE_EQ(trail.members[0]->alpha(), 0.3);
    EXPECT_DOUBLE_EQ(trail.members[1]->alpha(), 0.2);
    EXPECT_EQ(trail.members[0]->frames(), target->frames());

    target->flipX = true;
    target->scale.set(2, 3);
    trail.update(0.01);
    trail.update(0.01);
    EXPECT_TRUE(trail.members[0]->flipX);
    EXPECT_EQ(trail.members[0]->scale, (flx::Point{2, 3}));
    // Two more updates take a third snapshot, which moves the one at x 200 on to the last copy.
    EXPECT_DOUBLE_EQ(trail.members[2]->x, 200);
}

TEST(Flicker, TogglesEveryIntervalThenEndsWithItsVisibilityAndCallback) {
    auto sprite = flx::make<flx::Sprite>();
    int completed = 0;
    flx::Flicker::flicker(sprite, 1, 0.1, false, true, [&](flx::Flicker&) { ++completed; });
    EXPECT_TRUE(flx::Flicker::isFlickering(*sprite));
    // 13 steps are 0.108 seconds, just past the first toggle; 12 more reach 0.208, past the
    // second.
    stepTimers(13);
    EXPECT_FALSE(sprite->visible);
    stepTimers(12);
    EXPECT_TRUE(sprite->visible);

    // A request without force while it runs changes nothing.
    flx::Flicker::flicker(sprite, 5, 0.1, true, false);
    stepTimers(100);
    // 125 steps in all are 1.04 seconds, so the first flicker has run out and left its own end
    // visibility, false. Had the second request been taken, it would still be running.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sprite->visible);
    EXPECT_FALSE(flx::Flicker::isFlickering(*sprite));

    // A forced request restarts; stopping ends at the end visibility without the callback.
    flx::Flicker::flicker(sprite, 1, 0.1, true, true, [&](flx::Flicker&) { ++completed; });
    flx::Flicker::flicker(sprite, 1, 0.1, true, true);
    stepTimers(12);
    flx::Flicker::stopFlickering(*sprite);
    EXPECT_TRUE(sprite->visible);
    stepTimers(200);
    // The wait is longer than the flicker's second, so neither the replaced request nor the
    // stopped one can still call back.
    EXPECT_EQ(completed, 1);

    // A state switch ends it and lets go of the object.
    flx::WeakRef<flx::Sprite> held = sprite;
    flx::Flicker::flicker(sprite, 1, 0.1);
    sprite = nullptr;
    // The test has let go of its reference, so the sprite expires only if clearing the timers also
    // frees the flicker's hold on it.
    flx::G::timers.clear();
    EXPECT_TRUE(held.expired());
}

TEST(GridOverlay, CellsAlternateByRowAndColumn) {
    // Cells of 2 x 3 in 8 x 9 make 4 columns and 3 rows. With an even number of columns, one
    // toggle running through all cells would start each row alike, yet (1, 3), in the second row,
    // must differ from (0, 0).
    auto grid = flx::GridOverlay::create(2, 3, 8, 9, true, 0xFF111111, 0xFF222222);
    const flx::Graphic& image = *grid->frames()->graphic();
    EXPECT_EQ(grid->width, 8);
    EXPECT_EQ(grid->height, 9);
    EXPECT_EQ(image.pixel(0, 0), 0xFF111111u);
    EXPECT_EQ(image.pixel(2, 0), 0xFF222222u);
    EXPECT_EQ(image.pixel(1, 3), 0xFF222222u);
    EXPECT_EQ(image.pixel(3, 4), 0xFF111111u);
    auto rows = flx::GridOverlay::create(2, 3, 8, 9, false, 0xFF111111, 0xFF222222);
    EXPECT_EQ(rows->frames()->graphic()->pixel(1, 3), 0xFF111111u);
}
