/*
 * Exercises the animation controller on two small frame sets: a Sparrow atlas from the fixtures,
 * where frames are picked by name, and a plain grid, where they are picked by number. Each test
 * builds its own controller, defines animations, then drives it with play and update and reads the
 * frame position back. No window or real clock takes part, since time advances by the seconds
 * passed to update.
 */
#include "flx/anim/AnimationController.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <gtest/gtest.h>

namespace {

const std::string fixtures = MORV_FIXTURES;

flx::AnimationController sparrow() {
    flx::AnimationController animation;
    animation.setFrames(flx::AtlasFrames::fromSparrow(fixtures + "/atlas.png", fixtures + "/atlas.xml"));
    return animation;
}

// Eight frames of a 4 x 2 grid.
flx::AnimationController grid() {
    // An 8 x 4 image cut into 2 x 2 cells, which makes the valid frame indices 0 to 7.
    flx::AnimationController animation;
    animation.setFrames(flx::AtlasFrames::fromGrid(flx::GraphicsCache::solid(8, 4, flx::Color::RED), 2, 2));
    return animation;
}

}  // namespace

TEST(Animation, AddByPrefixOrdersByTheTrailingNumber) {
    auto animation = sparrow();
    animation.addByPrefix("run", "run");
    ASSERT_TRUE(animation.exists("run"));
    // These are positions in the atlas file, not the numbers in the names: run0002 is stored
    // first, at index 0, yet it plays second.
    EXPECT_EQ(animation.getByName("run")->frames, (std::vector<int>{1, 0, 2}));
    // Starts-with: the longer name is part of the prefix animation.
    animation.addByPrefix("dance", "GF Dancing Beat");
    EXPECT_EQ(animation.getByName("dance")->frames.size(), 3u);
    animation.addByPrefix("none", "walk");
    EXPECT_FALSE(animation.exists("none"));
    // Appending keeps the existing frames and adds the match at the end.
    animation.appendByPrefix("run", "logo");
    EXPECT_EQ(animation.getByName("run")->frames, (std::vector<int>{1, 0, 2, 6}));
}

TEST(Animation, AddByIndicesMatchesTheNameExactly) {
    auto animation = sparrow();
    animation.addByIndices("dance", "GF Dancing Beat", {2, 1, 7}, "", 24, false);
    // The order follows the requested list, and 7, which has no matching frame, is skipped.
    EXPECT_EQ(animation.getByName("dance")->frames, (std::vector<int>{5, 3}));
}

TEST(Animation, FrameTimingIsStrictAndFinishesOnePeriodAfterTheLastFrame) {
    auto animation = grid();
    // 8 fps in steps of 1/16 s (exact in binary): a frame changes only once a whole period is
    // strictly exceeded, and the one-shot is finished one period after its last frame shows.
    animation.add("once", {0, 1, 2}, 8, false);
    animation.play("once");
    std::vector<int> shown;
    std::vector<bool> done;
    for (int i = 0; i < 8; ++i) {
        // A period is 0.125 s. The second update reaches exactly that and still shows frame 0; the
        // third, at 0.1875 s, moves to frame 1. The seventh, at 0.4375 s, passes the third period
        // and finishes.
        animation.update(0.0625);
        shown.push_back(animation.curAnim()->curFrame());
        done.push_back(animation.finished());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, false, false, false, true, true}));
    EXPECT_EQ(animation.frameIndex(), 2);

    animation.add("loop", {3, 4}, 10, true);
    animation.play("loop");
    animation.update(0.25);
    // 0.25 s holds two full periods of 0.1 s, so one update steps from 0 to 1 and wraps back to 0.
    EXPECT_EQ(animation.curAnim()->curFrame(), 0);
    EXPECT_FALSE(animation.finished());
}

TEST(Animation, PlayWithoutForceKeepsTheRunningAnimation) {
    auto animation = grid();
    animation.add("once", {0, 1, 2, 3}, 10, false);
    animation.add("still", {5}, 0, false);
    animation.play("once");
    animation.update(0.15);
    animation.play("once");
    EXPECT_EQ(animation.curAnim()->curFrame(), 1);
    animation.pause();
    // Without force the position is kept, but a paused animation resumes.
    animation.play("once");
    EXPECT_FALSE(animation.curAnim()->paused);
    animation.play("once", true, false, 2);
    EXPECT_EQ(animation.curAnim()->curFrame(), 2);
    // Played in reverse, it starts from the last frame, 3, and counts down.
    animation.play("once", true, true);
    EXPECT_EQ(animation.curAnim()->curFrame(), 3);
    animation.update(0.11);
    EXPECT_EQ(animation.curAnim()->curFrame(), 2);
    animation.play("unknown");
    EXPECT_EQ(animation.name(), "once");
    animation.play("still");
    // A single frame at 0 fps has nothing to wait for, so it is finished at once.
    EXPECT_TRUE(animation.finished());
    animation.play("once", false, false, 10);
    // The start frame 10 is clamped to the last position, 3.
    EXPECT_EQ(animation.curAnim()->curFrame(), 3);
}

TEST(Animation, SettingCurFrameClampsOrWraps) {
    auto animation = grid();
    animation.add("icon", {6, 7}, 0, false);
    animation.add("loop", {0, 1, 2}, 10, true);
    animation.play("icon");
    // Without looping the position is clamped: 5 becomes 1, which shows frame 7, and -3 becomes 0,
    // which shows frame 6. The looped animation further down wraps instead, so 4 in three frames
    // becomes 1.
    animation.curAnim()->setCurFrame(5);
    EXPECT_EQ(animation.frameIndex(), 7);
    animation.curAnim()->setCurFrame(-3);
    EXPECT_EQ(animation.frameIndex(), 6);
    animation.play("loop");
    animation.curAnim()->setCurFrame(4);
    EXPECT_EQ(animation.curAnim()->curFrame(), 1);
    // Neither index exists in the grid, and an animation left with no frames is not added.
    animation.add("bad", {40, -1});
    EXPECT_FALSE(animation.exists("bad"));
}
