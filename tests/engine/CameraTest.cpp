/*
 * Checks cameras at three depths: the pixels of a captured frame, the quads recorded for drawing,
 * and the bare numbers of scroll, flash and fade. The tests that draw or follow build a Harness
 * around their state before they touch the global camera, then advance it with capture, record or
 * frame. The flash and fade test needs no screen and steps a camera of its own with update.
 */
#include "flx/core/G.hpp"
#include "flx/core/State.hpp"
#include "flx/display/Camera.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/testing/Harness.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using flx::Color;
using flx::make;
using flx::Ref;
using flx::Sprite;
using flx::testing::Harness;

namespace {

const std::string fixtures = MORV_FIXTURES;

Ref<Sprite> box(double x, double y, int size, Color color) {
    auto sprite = make<Sprite>(x, y);
    sprite->makeGraphic(size, size, color);
    return sprite;
}

}  // namespace

TEST(Camera, ScrollAndZoomAboutTheCentreOnPixels) {
    auto state = make<flx::State>();
    Harness harness(state);
    state->add(box(600, 340, 20, Color::RED));
    flx::G::camera->scroll.set(10, 10);
    flx::G::camera->zoom = 2;
    // Local (590, 330), doubled about (640, 360): the box covers 540..580 x 300..340.
    auto image = harness.capture();
    // The samples lie one or two pixels either side of the box's edges, so a small slip in scroll,
    // zoom or its centre fails here.
    EXPECT_EQ(image.at(541, 301), Color(Color::RED));
    EXPECT_EQ(image.at(578, 338), Color(Color::RED));
    EXPECT_EQ(image.at(538, 320), Color(Color::BLACK));
    EXPECT_EQ(image.at(582, 320), Color(Color::BLACK));
    EXPECT_EQ(image.at(560, 342), Color(Color::BLACK));
}

TEST(Camera, TrimmedAndRotatedFramesLandWhereTheyBelong) {
    auto state = make<flx::State>();
    Harness harness(state);
    auto sprite = make<Sprite>();
    sprite->setFrames(flx::AtlasFrames::fromSparrow(fixtures + "/atlas.png", fixtures + "/atlas.xml"));
    sprite->animation.add("turned", {2});
    sprite->animation.add("trimmed", {0});
    sprite->animation.play("turned");
    // Shown 3 x 2, scaled 10 times about its centre (1.5, 1): the picture spans 100..130 x 100..120.
    sprite->origin.set(1.5, 1);
    sprite->scale.set(10, 10);
    // The origin stays put under scaling, so the left edge is 113.5 + 1.5 - 1.5 * 10 = 100 and the
    // top is 109 + 1 - 1 * 10 = 100.
    sprite->setPosition(113.5, 109);
    state->add(sprite);
    // Stored turned clockwise at (4, 0), 2 x 3 in the 8 x 8 sheet: the shown top-left is the
    // region's top-right.
    struct Corner {
        float x, y, u, v;
    };
    // Corners run clockwise from the shown top-left, with u and v in sheet pixels, hence the
    // factor of 8 below. Along the shown top edge u stays 6 while v goes from 0 to 3, which is the
    // quarter turn undone.
    std::vector<Corner> expected{{100, 100, 6, 0}, {130, 100, 6, 3}, {130, 120, 4, 3}, {100, 120, 4, 0}};
    auto turned = harness.record().quads;
    ASSERT_EQ(turned.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(turned[0].corners[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(turned[0].corners[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(turned[0].corners[i].u * 8, expected[i].u) << i;
        EXPECT_FLOAT_EQ(turned[0].corners[i].v * 8, expected[i].v) << i;
    }
    // The trimmed frame sits one pixel into its 4 x 4 source; flipped, the trim mirrors.
    sprite->animation.play("trimmed");
    sprite->scale.set(1, 1);
    sprite->origin.set(0, 0);
    sprite->setPosition(200, 200);
    sprite->flipX = true;
    auto quads = harness.record().quads;
    ASSERT_EQ(quads.size(), 1u);
    // The flip mirrors within the 4 pixel source: the left corner at 1 goes to 4 - 1 = 3, and the
    // right one at 3 goes to 1. Corner 0 thus ends up on the right; y keeps its trim of one pixel.
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, 203);
    EXPECT_FLOAT_EQ(quads[0].corners[1].x, 201);
    EXPECT_FLOAT_EQ(quads[0].corners[0].y, 201);
}

TEST(Camera, GroupsScopeTheirCamerasAndDrawInMemberOrder) {
    auto state = make<flx::State>();
    Harness harness(state);
    auto hud = make<flx::Camera>();
    hud->bgColor = Color::TRANSPARENT;
    // Added with false, hud is not a default camera: the red box names no camera and must not
    // appear among hud's quads.
    flx::G::cameras.add(hud, false);
    auto first = state->add(box(0, 0, 4, Color::RED));
    auto group = make<flx::Group<flx::Basic>>();
    group->cameras = {hud};
    auto scoped = box(10, 0, 4, Color::GREEN);
    auto own = box(20, 0, 4, Color::BLUE);
    own->cameras = {flx::G::camera, hud};
    group->add(scoped);
    group->add(own);
    state->add(group);
    harness.record();
    // The main camera gets red and blue. Green takes the group's list, which holds hud alone,
    // while blue's own list wins over the group's.
    EXPECT_EQ(flx::G::camera->quads.size(), 2u);
    ASSERT_EQ(hud->quads.size(), 2u);
    auto shows = [](const flx::Quad& quad) { return Color(quad.graphic->pixel(0, 0)); };
    EXPECT_EQ(shows(hud->quads[0]), Color(Color::GREEN));
    EXPECT_EQ(shows(hud->quads[1]), Color(Color::BLUE));
    EXPECT_EQ(shows(flx::G::camera->quads[0]), Color(Color::RED));

    // Alpha and tint go into the vertex colour.
    first->setAlpha(0.5);
    first->color = 0xFF808080;
    harness.record();
    // Half alpha becomes 0x80, and the tint's channels stay 0x80: they are not multiplied by the
    // alpha, which would give 0x40.
    EXPECT_EQ(flx::G::camera->quads[0].color, Color(0x80808080));
}

TEST(Camera, FollowLerpsPerStepAndSnapsAtTheDefault) {
    auto state = make<flx::State>();
    Harness harness(state);
    auto target = make<flx::Object>(1000, 500, 20, 20);
    auto& camera = *flx::G::camera;
    camera.follow(target);
    harness.frame();
    // The target's centre (1010, 510) goes to the screen's centre (640, 360) in one frame.
    EXPECT_EQ(camera.scroll, flx::Point(1010 - 640, 510 - 360));
    camera.setFollowLerp(0.9);
    EXPECT_EQ(camera.followLerp(), 0.5);
    camera.setFollowLerp(0.01);
    target->x += 100;
    harness.frame();
    // The gap is 100 and one frame closes 0.02 of it, twice the lerp that was set, so x goes from
    // 370 to 372.
    EXPECT_DOUBLE_EQ(camera.scroll.x, 370 + 100 * 0.02);
    camera.focusOn({0, 0});
    EXPECT_EQ(camera.scroll, flx::Point(-640, -360));
}

TEST(Camera, FlashAndFadeRules) {
    flx::Camera camera(0, 0, 100, 100);
    int flashes = 0, fades = 0;
    camera.flash(Color::WHITE, 1, [&] { ++flashes; });
    camera.update(0.5);
    camera.flash(Color::RED, 4);
    // The red flash came without force while the white one ran, so it is dropped; had it started,
    // the alpha would be 1 again.
    EXPECT_DOUBLE_EQ(camera.flashAlpha(), 0.5);
    camera.update(0.6);
    EXPECT_EQ(camera.flashAlpha(), 0);
    EXPECT_EQ(flashes, 1);
    camera.flash(Color::RED, 1);
    camera.flash(Color::WHITE, 2, {}, true);
    camera.update(1);
    // The forced flash replaced the one second flash, which would be at 0 by now; half of its two
    // seconds are left.
    EXPECT_DOUBLE_EQ(camera.flashAlpha(), 0.5);

    camera.fade(Color::BLACK, 2, false, [&] { ++fades; });
    camera.update(1);
    camera.fade(Color::WHITE, 0.1, true);
    EXPECT_DOUBLE_EQ(camera.fadeAlpha(), 0.5);
    camera.update(1.5);
    // An update past the end must not call the fade's callback a second time.
    camera.update(1);
    EXPECT_EQ(camera.fadeAlpha(), 1);  // a finished fade out stays covering
    EXPECT_EQ(fades, 1);
    camera.fade(Color::WHITE, 0.5, true, [&] { ++fades; });
    camera.update(0.6);
    EXPECT_EQ(camera.fadeAlpha(), 0);
    EXPECT_EQ(fades, 2);
}

TEST(Harness, SavesAPngOfAFrameWithSubStateBackground) {
    auto state = make<flx::State>();
    Harness harness(state);
    state->add(box(0, 0, 64, Color::GREEN));
    state->openSubState(make<flx::SubState>(0x80000000));
    harness.frame();
    auto path = std::filesystem::temp_directory_path() / "flx-harness-shot.png";
    ASSERT_TRUE(harness.savePng(path.string()));
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    auto image = harness.capture();
    Color dimmed = image.at(10, 10);
    EXPECT_EQ(dimmed.red(), 0);
    // Black at alpha 0x80 lets about half of the green through; the slack of 2 allows for
    // rounding.
    EXPECT_NEAR(dimmed.green(), 64, 2);
}
