/*
 * Checks sprite geometry with round numbers, and how a group carries its members. A single sprite
 * is resized, recentred and destroyed in sequence, so each block starts from the values the one
 * before it left.
 */
#include "flx/core/G.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/display/SpriteGroup.hpp"

#include <gtest/gtest.h>

using flx::Point;
using flx::Sprite;

TEST(Sprite, HitboxHelpersUseTheCurrentFramesUntrimmedSize) {
    Sprite sprite(10, 20);
    sprite.makeGraphic(100, 50);
    EXPECT_EQ(sprite.width, 100);
    EXPECT_EQ(sprite.origin, Point(50, 25));

    // A side given as 0 follows the other: 200 / 100 scales both axes by 2, and 25 / 50 scales
    // both by 0.5. Two zeros leave the scale alone.
    sprite.setGraphicSize(200);
    EXPECT_EQ(sprite.scale, Point(2, 2));
    EXPECT_EQ(sprite.width, 100);  // setGraphicSize leaves the hitbox
    sprite.setGraphicSize(0, 25);
    EXPECT_EQ(sprite.scale, Point(0.5, 0.5));
    sprite.setGraphicSize(0, 0);
    EXPECT_EQ(sprite.scale, Point(0.5, 0.5));

    // The hitbox takes the scale without its sign: 2 * 100 by 3 * 50. The offset is half the
    // growth, negated: -(200 - 100) / 2 and -(150 - 50) / 2.
    sprite.scale.set(-2, 3);
    sprite.updateHitbox();
    EXPECT_EQ(sprite.width, 200);
    EXPECT_EQ(sprite.height, 150);
    EXPECT_EQ(sprite.offset, Point(-50, -50));
    EXPECT_EQ(sprite.getGraphicMidpoint(), Point(60, 45));

    sprite.screenCenter();
    EXPECT_EQ(sprite.x, (flx::G::width - 200) / 2.0);
    EXPECT_EQ(sprite.y, (flx::G::height - 150) / 2.0);
    sprite.width = 20;
    sprite.centerOffsets();
    // (100 - 20) / 2, from the frame's unscaled width.
    EXPECT_EQ(sprite.offset.x, 40);

    sprite.setAlpha(1.7);
    EXPECT_EQ(sprite.alpha(), 1);
    sprite.setAlpha(-1);
    EXPECT_EQ(sprite.alpha(), 0);

    sprite.destroy();
    sprite.destroy();
    sprite.update(0.1);
    sprite.draw();
    EXPECT_EQ(sprite.frameWidth(), 0);
}

TEST(SpriteGroup, MembersKeepWorldPositionsAndFollowTheGroup) {
    flx::SpriteGroup group(100, 50);
    auto a = flx::make<Sprite>(0, 0);
    a->makeGraphic(10, 10);
    auto b = flx::make<Sprite>(30, 5);
    b->makeGraphic(10, 10);
    group.add(a);
    group.add(b);
    EXPECT_EQ(a->x, 100);
    EXPECT_EQ(b->y, 55);
    // Members move with the assignment itself; no update() runs here.
    group.y += 10;
    group.scrollFactor.set(0, 0);
    // From the group's left edge to the far side of `b`: 30 + 10.
    EXPECT_EQ(group.boundsWidth(), 40);
    EXPECT_EQ(a->y, 60);
    EXPECT_EQ(b->scrollFactor, Point(0, 0));
    group.screenCenter(Sprite::Axes::X);
    EXPECT_EQ(a->x, (flx::G::width - 40) / 2.0);
    group.remove(b);
    // Removal takes the group's position off again, giving back the 30 that `b` had before it was
    // added.
    EXPECT_EQ(b->x, 30);
}
