#include "flx/core/G.hpp"
#include "flx/display/Bar.hpp"
#include "flx/testing/Harness.hpp"
#include "flx/text/Fonts.hpp"
#include "flx/text/Text.hpp"

#include "Pictures.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Outlined text, a half-full bar and a box halfway through a tween, on a dark blue camera.
class ShowcaseState : public flx::State {
public:
    void create() override {
        flx::G::camera->bgColor = 0xFF203060;
        title = flx::make<flx::Text>(100, 80, 0, "Outlined text", 48);
        title->setFormat("VCR OSD Mono", 48, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE,
                         flx::Color::BLACK);
        title->setBorderSize(3);
        add(title);
        bar = flx::make<flx::Bar>(100, 300, flx::BarFillDirection::RIGHT_TO_LEFT, 600, 20, [this] { return health; }, 0,
                                  2);
        bar->createFilledBar(0xFFFF0000, 0xFF66FF33);
        add(bar);
        box = flx::make<flx::Sprite>(100, 450);
        box->makeGraphic(60, 60, flx::Color::YELLOW);
        add(box);
        flx::G::tweens.tween(box, {{&flx::Sprite::x, 900}}, 1.0);
    }
    double health = 1;
    flx::Ref<flx::Text> title;
    flx::Ref<flx::Bar> bar;
    flx::Ref<flx::Sprite> box;
};

}  // namespace

TEST(ScreenShot, OutlinedTextABarAndATweenInProgress) {
    flx::Fonts::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
    flx::testing::Harness harness(flx::make<ShowcaseState>());
    harness.frames(60);
    auto& state = *harness.stateAs<ShowcaseState>();
    EXPECT_NEAR(state.box->x, 500, 1);

    flx::testing::Image shot = harness.capture();
    // The bar: red on the left half, green on the right (it fills from the right).
    EXPECT_EQ(shot.at(200, 310), flx::Color(0xFFFF0000));
    EXPECT_EQ(shot.at(600, 310), flx::Color(0xFF66FF33));
    // The box where the tween has it now, and not where it started.
    EXPECT_EQ(shot.at(530, 480), flx::Color(flx::Color::YELLOW));
    EXPECT_EQ(shot.at(130, 480), flx::Color(0xFF203060));
    // The text's outline: black pixels and white ones inside its box.
    int black = 0, white = 0;
    for (int py = int(state.title->y); py < int(state.title->y + state.title->height); ++py) {
        for (int px = int(state.title->x); px < int(state.title->x + state.title->width); ++px) {
            black += shot.at(px, py) == flx::Color(flx::Color::BLACK);
            white += shot.at(px, py) == flx::Color(flx::Color::WHITE);
        }
    }
    EXPECT_GT(black, 500);
    EXPECT_GT(white, 500);

    if (auto path = testsupport::picturePath("showcase.png")) {
        EXPECT_TRUE(harness.savePng(*path));
    }
}
