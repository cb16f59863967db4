/*
 * Checks how PlayerSettings::init() shares the connected gamepads out between two player slots.
 * The slots, their count and the gamepad list are global state, so the fixture clears them around
 * each test. A test sets up the pads with plugIn(), calls init(), then reads the slots back
 * through their controls. The order matters, because init() binds the pads that are connected at
 * the moment it runs.
 */
#include "PlayerSettings.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class PlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerSettings::reset(); }
    // reset() covers the slots only. The gamepad list belongs to flx::G and has to be replaced as
    // well, or the next test would start with these devices still connected.
    void TearDown() override {
        PlayerSettings::reset();
        flx::G::gamepads = flx::Gamepads();
    }

    // Connects devices 0 to count - 1, then unplugs those given: the others keep their ids.
    static void plugIn(int count, const std::vector<int>& unplugged = {}) {
        // Connecting them all first is what leaves gaps in the ids: plugIn(3, {1}) ends with
        // gamepads 0 and 2.
        for (std::int32_t device = 0; device < count; ++device) flx::G::gamepads.connect(device);
        for (int device : unplugged) flx::G::gamepads.disconnect(device);
    }

    static std::vector<int> buttonsOn(const PlayerSettings& slot, int id) {
        return slot.controls->getInputsFor(Control::ACCEPT, {Device::Gamepad, id});
    }
};

TEST_F(PlayerSettingsTest, SlotsFollowTheConnectedGamepads) {
    const int A = int(flx::GamepadInputID::A);
    struct Case {
        const char* name;
        int connect;
        std::vector<int> unplugged;
        int firstPad;   // -1: none
        int secondPad;  // -1: no second slot
    };
    // The pads go to the slots in rising id order, whatever the gaps. With 3 connected and 0
    // unplugged, the first slot takes 1 and the second takes 2; a third pad is left without a
    // slot.
    const Case cases[] = {
        {"no gamepad", 0, {}, -1, -1},
        {"gamepad 0", 1, {}, 0, -1},
        {"gamepads 0 and 1", 2, {}, 0, 1},
        {"gamepads 0, 1 and 2", 3, {}, 0, 1},
        {"only gamepad 1: the first slot takes it", 2, {0}, 1, -1},
        {"gamepads 1 and 2", 3, {0}, 1, 2},
        {"gamepads 0 and 2", 3, {1}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows run inside one test, so SetUp() does not come between them. Without this reset,
        // init() would keep the slots of the row before.
        PlayerSettings::reset();
        flx::G::gamepads = flx::Gamepads();
        plugIn(c.connect, c.unplugged);
        PlayerSettings::init();

        // The first slot exists even with no gamepad, since the keyboard plays on it. The
        // assertion stops the test before a null slot is dereferenced.
        ASSERT_TRUE(PlayerSettings::player1);
        const PlayerSettings& first = *PlayerSettings::player1;
        EXPECT_EQ(first.id, 0);
        EXPECT_EQ(first.controls->name, "player0");
        EXPECT_TRUE(first.controls->keyboardScheme == KeyboardScheme{KeyboardScheme::Solo});
        EXPECT_EQ(first.controls->gamepadsAdded, c.firstPad < 0 ? std::vector<int>{} : std::vector<int>{c.firstPad});
        if (c.firstPad >= 0) {
            EXPECT_EQ(buttonsOn(first, c.firstPad), std::vector<int>{A});
        }

        EXPECT_EQ(PlayerSettings::numPlayers, c.secondPad < 0 ? 1 : 2);
        ASSERT_EQ(PlayerSettings::player2 != nullptr, c.secondPad >= 0);
        if (c.secondPad < 0) continue;
        const PlayerSettings& second = *PlayerSettings::player2;
        EXPECT_EQ(second.id, 1);
        EXPECT_EQ(second.controls->name, "player1");
        // The first slot holds the Solo keyboard scheme, so the second must answer to its gamepad
        // alone.
        EXPECT_TRUE(second.controls->getInputsFor(Control::ACCEPT, {Device::Keys}).empty());
        EXPECT_EQ(second.controls->gamepadsAdded, std::vector<int>{c.secondPad});
        EXPECT_EQ(buttonsOn(second, c.secondPad), std::vector<int>{A});
    }
}

TEST_F(PlayerSettingsTest, LaterInitsKeepTheSlotsAndTheirSchemeAndBindAgain) {
    plugIn(1);
    PlayerSettings::init();
    auto first = PlayerSettings::player1;
    first->controls->setKeyboardScheme({KeyboardScheme::Duo, true});
    PlayerSettings::init();
    EXPECT_EQ(PlayerSettings::player1, first);
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    EXPECT_TRUE(first->controls->keyboardScheme == (KeyboardScheme{KeyboardScheme::Duo, true}));
    // The repeated init() adds gamepad 0 to the same slot once more, hence the id twice in the
    // list.
    EXPECT_EQ(first->controls->gamepadsAdded, (std::vector<int>{0, 0}));
    EXPECT_EQ(PlayerSettings::numAvatars, 0);

    PlayerSettings::reset();
    PlayerSettings::init();
    // After a reset, init() builds a new slot, and the count starts over at 1 instead of growing
    // to 2.
    EXPECT_NE(PlayerSettings::player1, first);
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
}

}  // namespace
