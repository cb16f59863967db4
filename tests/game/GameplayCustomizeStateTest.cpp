#include "Conductor.hpp"
#include "DrawnFrame.hpp"
#include "GameplayCustomizeState.hpp"
#include "OptionsMenu.hpp"
#include "Pictures.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"

#include <gtest/gtest.h>

using testsupport::tap;
using testsupport::waitForState;

namespace {

class Placement : public ::testing::Test {
protected:
    void SetUp() override { Conductor::songPosition = 0; }

    GameplayCustomizeState& enterScreen() { return game.enter(flx::make<GameplayCustomizeState>()); }

    // The pop-up's centre on the screen.
    static flx::Point centreOf(const flx::Sprite& sick) { return {sick.x + sick.width / 2, sick.y + sick.height / 2}; }

    void moveTo(double x, double y) {
        game.harness->moveMouse(int(x), int(y));
        game.harness->frame();
    }

    testsupport::StartedGame game;
};

}  // namespace

TEST_F(Placement, FirstVisitShowsTheDefaultAndTheReceptorsFollowTheScrollSetting) {
    for (bool downscroll : {false, true}) {
        flx::G::save.data()["downscroll"] = downscroll;
        GameplayCustomizeState& screen = enterScreen();
        EXPECT_EQ(screen.sick->x, 569);
        EXPECT_EQ(screen.sick->y, 310);
        EXPECT_EQ(flx::G::save.getNumber("changedHitX"), 569);
        EXPECT_EQ(flx::G::save.getNumber("changedHitY"), 310);
        EXPECT_EQ(flx::G::save.getBool("changedHit"), false) << "the play state keeps its own place until a drag";
        EXPECT_TRUE(flx::G::mouse.visible);

        ASSERT_EQ(screen.strumLineNotes->length(), 8u);
        ASSERT_EQ(screen.playerStrums->length(), 4u);
        for (int i = 0; i < 8; ++i) {
            const flx::Sprite& receptor = *screen.strumLineNotes->members[std::size_t(i)];
            EXPECT_DOUBLE_EQ(receptor.x, 50 + 112 * (i % 4) + 640 * (i / 4)) << i;
            EXPECT_EQ(receptor.y, downscroll ? 555 : 25) << i;
            EXPECT_EQ(receptor.animation.name(), "static");
        }
        EXPECT_EQ(screen.playerStrums->members[0], screen.strumLineNotes->members[4]);
    }
}

// The pop-up is centred on the pointer as the HUD camera that draws it sees the pointer; only a
// release over it stores the place, and Back's options menu writes it to disk.
TEST_F(Placement, DragAndReleaseOverThePopUpSavesItsPlace) {
    GameplayCustomizeState& screen = enterScreen();
    flx::Sprite& sick = *screen.sick;

    // Pressed outside, then moved onto it while held: it is dragged from then on.
    moveTo(100, 100);
    game.harness->pressMouse();
    game.harness->frame();
    EXPECT_EQ(sick.x, 569);
    flx::Point start = centreOf(sick);
    moveTo(start.x + 7, start.y + 3);
    EXPECT_DOUBLE_EQ(centreOf(sick).x, std::floor(start.x + 7));
    EXPECT_DOUBLE_EQ(centreOf(sick).y, std::floor(start.y + 3));
    for (int i = 0; i < 20; ++i) moveTo(centreOf(sick).x + 10, centreOf(sick).y - 5);
    const flx::Point dropped = centreOf(sick);
    EXPECT_DOUBLE_EQ(dropped.x, std::floor(start.x + 7) + 200);
    EXPECT_DOUBLE_EQ(dropped.y, std::floor(start.y + 3) - 100);
    EXPECT_EQ(flx::G::save.getBool("changedHit"), false) << "nothing stored while held";

    game.harness->releaseMouse();
    game.harness->frame();
    EXPECT_EQ(flx::G::save.getBool("changedHit"), true);
    EXPECT_EQ(flx::G::save.getNumber("changedHitX"), sick.x);
    EXPECT_EQ(flx::G::save.getNumber("changedHitY"), sick.y);
    const double savedX = sick.x;
    const double savedY = sick.y;

    // Pulled away faster than it follows: the release lands outside and stores nothing.
    game.harness->pressMouse();
    game.harness->frame();
    moveTo(5, 5);
    game.harness->releaseMouse();
    game.harness->frame();
    EXPECT_EQ(flx::G::save.getNumber("changedHitX"), savedX);
    EXPECT_EQ(flx::G::save.getNumber("changedHitY"), savedY);

    tap(*game.harness, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(flx::G::mouse.visible) << "Back hides the cursor";
    ASSERT_NE(waitForState<OptionsMenu>(*game.harness), nullptr);
    game.harness->frame();
    auto text = flx::FileSystem::readText(flx::G::save.filePath());
    ASSERT_TRUE(text);
    const nlohmann::json disk = nlohmann::json::parse(*text);
    EXPECT_EQ(disk.value("changedHit", nlohmann::json()), true);
    EXPECT_EQ(disk.value("changedHitX", nlohmann::json()), savedX);
    EXPECT_EQ(disk.value("changedHitY", nlohmann::json()), savedY);

    // The next visit shows it where it was left.
    GameplayCustomizeState& again = enterScreen();
    EXPECT_EQ(again.sick->x, savedX);
    EXPECT_EQ(again.sick->y, savedY);
}

// The mock play field as drawn: the stage, both characters and the receptors by the game camera
// and again by the HUD camera over it, the pop-up by the HUD camera alone.
TEST_F(Placement, HarnessPicture) {
    GameplayCustomizeState& screen = enterScreen();
    game.harness->frames(120);
    const testsupport::DrawnFrame frame(*game.harness);

    struct Layer { const flx::Sprite* sprite; flx::Point at; flx::Point scrollFactor; };
    const flx::Point fixed(1, 1);
    for (const Layer& layer : {Layer{screen.background.get(), {-600, -200}, {0.9, 0.9}},
                               Layer{screen.front.get(), {-650, 600}, {0.9, 0.9}},
                               Layer{screen.curt.get(), {-500, -300}, {0.9, 0.9}},
                               Layer{screen.bf.get(), {770, 450}, fixed}, Layer{screen.dad.get(), {100, 100}, fixed},
                               Layer{screen.sick.get(), {569, 310}, fixed}}) {
        EXPECT_EQ(flx::Point(layer.sprite->x, layer.sprite->y), layer.at);
        EXPECT_EQ(layer.sprite->scrollFactor, layer.scrollFactor);
        EXPECT_EQ(frame.of(*layer.sprite).size(), layer.sprite == screen.sick.get() ? 1u : 2u);
    }
    ASSERT_EQ(screen.strumLineNotes->length(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const flx::Sprite& receptor = *screen.strumLineNotes->members[i];
        EXPECT_EQ(flx::Point(receptor.x, receptor.y), flx::Point(50 + 112 * double(i % 4) + (i < 4 ? 0 : 640), 25));
    }
    const flx::Sprite& receptor = *screen.strumLineNotes->members[0];
    EXPECT_LT(frame.first(*screen.background), frame.first(*screen.front));
    EXPECT_LT(frame.first(*screen.front), frame.first(*screen.curt));
    EXPECT_LT(frame.first(*screen.curt), frame.first(*screen.bf));
    EXPECT_LT(frame.first(*screen.bf), frame.first(*screen.dad));
    EXPECT_LT(frame.first(*screen.dad), frame.first(receptor));
    EXPECT_LT(frame.last(*screen.dad), frame.first(*screen.sick)) << "the pop-up over the HUD camera's characters";
    EXPECT_LT(frame.first(*screen.sick), frame.last(receptor));

    // The game camera sits on the point 400 px right of the opponent's middle, at zoom 0.9 (the
    // follow then eases it towards the middle of that 1 px point).
    const flx::Camera& camera = *flx::G::camera;
    EXPECT_NEAR(camera.zoom, 0.9, 1e-9);
    EXPECT_NEAR(camera.scroll.x, screen.dad->x + screen.dad->width / 2 + 400 - 640, 0.5);
    EXPECT_NEAR(camera.scroll.y, screen.dad->y + screen.dad->height / 2 - 360, 0.5);

    if (auto path = testsupport::picturePath("placement-screen.png")) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }
}
