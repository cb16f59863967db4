/*
 * Ties one key or one gamepad button to the state it must be in, and check() asks whichever device
 * the constructor chose.
 */
#include "flx/input/ActionInput.hpp"

#include "flx/input/Gamepads.hpp"
#include "flx/input/Keys.hpp"

namespace flx {

ActionInput::ActionInput(Key key, InputState triggerState)
    : device(InputDevice::KEYBOARD), inputID(static_cast<int>(key)), trigger(triggerState) {}

ActionInput::ActionInput(GamepadInputID button, InputState triggerState, int gamepad)
    : device(InputDevice::GAMEPAD),
      inputID(static_cast<int>(button)),
      trigger(triggerState),
      gamepadID(gamepad) {}

bool ActionInput::check(const Keys* keys, const Gamepads* gamepads) const {
    if (device == InputDevice::KEYBOARD)
        return keys && keys->checkStatus(static_cast<Key>(inputID), trigger);
    // Missing device objects count as not triggered.
    if (!gamepads) return false;
    auto button = static_cast<GamepadInputID>(inputID);
    // A pad id with nothing connected gives false, whereas ANY_GAMEPAD is met by one matching pad.
    if (gamepadID != ANY_GAMEPAD) {
        auto pad = gamepads->getByID(gamepadID);
        return pad && pad->checkStatus(button, trigger);
    }
    return gamepads->anyCheckStatus(button, trigger);
}

}  // namespace flx
