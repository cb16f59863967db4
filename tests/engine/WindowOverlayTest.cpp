/*
 * Checks where the overlay's quads land by recording frames and reading back the list kept for
 * window pixels, apart from the game's own quads. One counter is changed step by step, so each
 * check builds on the state the last one left.
 */
#include "flx/audio/SoundTray.hpp"
#include "flx/core/G.hpp"
#include "flx/display/WindowOverlay.hpp"
#include "flx/platform/FpsCounter.hpp"
#include "flx/testing/Harness.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(WindowOverlay, FrameCounterDrawsInWindowPixelsWithItsColourWhenVisible) {
    flx::testing::Harness harness(flx::make<flx::State>());
    // Scrolling and zooming the game moves nothing of the overlay.
    flx::G::camera->zoom = 2;
    flx::G::camera->scroll.set(300, 300);
    const auto& frame = harness.record();
    ASSERT_EQ(frame.windowQuads.size(), 1u);
    EXPECT_TRUE(frame.quads.empty());
    EXPECT_FLOAT_EQ(frame.windowQuads[0].corners[0].x, 10);
    EXPECT_FLOAT_EQ(frame.windowQuads[0].corners[0].y, 3);
    const flx::Text& text = harness.game().windowOverlay().fpsText();
    EXPECT_EQ(text.text(), "FPS: 120");
    EXPECT_EQ(text.textColor(), flx::Color::WHITE);

    flx::FpsCounter& counter = harness.game().fpsCounter();
    counter.color = 0x00FF00;
    counter.x = 40;
    harness.record();
    // The colour is set without alpha and comes out opaque: 0x00FF00 becomes 0xFF00FF00.
    EXPECT_EQ(text.textColor(), flx::Color(0xFF00FF00));
    EXPECT_FLOAT_EQ(harness.record().windowQuads[0].corners[0].x, 40);

    counter.visible = false;
    EXPECT_TRUE(harness.record().windowQuads.empty());

    // The tray joins it while it shows.
    harness.pressKey(SDL_SCANCODE_MINUS);
    harness.frame();
    // The counter is still hidden here, so the tray alone accounts for the whole count.
    EXPECT_EQ(harness.record().windowQuads.size(), 2u + flx::SoundTray::BARS);
}
