/*
 * Creates up to two player slots and gives each its own gamepad. init keeps slots that already
 * exist and picks the second pad after the first, so that the two differ.
 */
#include "PlayerSettings.hpp"

#include "flx/core/G.hpp"

#include <algorithm>

namespace {

// The preferred gamepad when it is connected and not taken, else the lowest free one.
int choosePad(const std::vector<int>& connected, int preferred, int taken) {
    if (preferred != taken && std::find(connected.begin(), connected.end(), preferred) != connected.end())
        return preferred;
    // The result is dereferenced unchecked, so a free pad must exist. init ensures that by
    // returning early with no pads, or with fewer than two for the second slot.
    return *std::find_if(connected.begin(), connected.end(), [taken](int id) { return id != taken; });
}

}  // namespace

PlayerSettings::PlayerSettings(int slot, KeyboardScheme scheme)
    : id(slot), controls(flx::make<Controls>("player" + std::to_string(slot), scheme)) {}

void PlayerSettings::setKeyboardScheme(KeyboardScheme scheme) { controls->setKeyboardScheme(scheme); }

void PlayerSettings::init() {
    if (!player1) {
        player1 = flx::make<PlayerSettings>(0, KeyboardScheme{KeyboardScheme::Solo});
        ++numPlayers;
    }
    std::vector<int> connected = flx::G::gamepads.getActiveGamepadIDs();
    if (connected.empty()) return;
    int firstPad = choosePad(connected, 0, flx::ActionInput::ANY_GAMEPAD);
    player1->controls->addDefaultGamepad(firstPad);
    if (connected.size() < 2) return;
    if (!player2) {
        player2 = flx::make<PlayerSettings>(1, KeyboardScheme{KeyboardScheme::None});
        ++numPlayers;
    }
    // With pads 1 and 3 connected, the first slot has taken 1, so this one gets 3.
    player2->controls->addDefaultGamepad(choosePad(connected, 1, firstPad));
}

void PlayerSettings::reset() {
    player1.reset();
    player2.reset();
    numPlayers = 0;
}
