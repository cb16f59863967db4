#include "BuiltAssets.hpp"
#include "Boyfriend.hpp"
#include "Character.hpp"
#include "HealthIcon.hpp"
#include "Pictures.hpp"

#include "flx/core/G.hpp"
#include "flx/core/State.hpp"
#include "flx/testing/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int COLUMNS = 6;
constexpr int CELL_W = 400;
constexpr int CELL_H = 300;

// Every character key as the game builds it, in its first animation, beside its health icon:
// the "bf" keys on the player's side, the others on the opponent's.
class CastSheet : public flx::State {
public:
    void create() override {
        auto backdrop = flx::make<flx::Sprite>();
        backdrop->makeGraphic(COLUMNS * CELL_W, 5 * CELL_H, 0xFFB8B8C8);
        add(backdrop);
        const auto keys = Character::keys();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const double left = double(i % COLUMNS) * CELL_W;
            const double top = double(i / COLUMNS) * CELL_H;
            const bool player = keys[i].starts_with("bf");
            flx::Ref<Character> character =
                player ? flx::make<Boyfriend>(0, 0, keys[i]) : flx::make<Character>(0, 0, keys[i]);
            if (character->frameWidth() > 0) {
                const double fit = std::min(230 / character->frameWidth(), 280 / character->frameHeight());
                character->scale.set(fit, fit);
                character->origin.set(0, 0);
                character->offset.set(0, 0);
            }
            character->setPosition(left + 10, top + 10);
            add(character);
            auto icon = flx::make<HealthIcon>(keys[i], player);
            icon->setPosition(left + 245, top + 75);
            add(icon);
        }
    }
};

}  // namespace

// A picture only: drawn when a picture folder is given.
TEST(ContactSheet, EveryCharacterBesideItsIcon) {
    const auto path = testsupport::picturePath("game-character-sheet.png");
    if (!path) GTEST_SKIP() << "no picture folder";
    BuiltAssets assets;
    const int width = flx::G::width, height = flx::G::height;
    {
        flx::testing::Harness harness(flx::make<CastSheet>(), {.width = COLUMNS * CELL_W, .height = 5 * CELL_H});
        EXPECT_TRUE(harness.savePng(*path));
    }
    // The game's size outlives the game; later tests in this process expect the usual one.
    flx::G::width = width;
    flx::G::height = height;
}
