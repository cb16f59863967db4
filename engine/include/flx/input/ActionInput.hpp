#pragma once

#include "flx/input/GamepadInputID.hpp"
#include "flx/input/InputState.hpp"
#include "flx/input/Key.hpp"

namespace flx {

class Gamepads;
class Keys;

enum class InputDevice {
    KEYBOARD,
    GAMEPAD,
};

// One input of a digital action: a key, or a button of a gamepad, with the state that triggers.
// Actions share inputs by reference, so one input can sit in several actions.
class ActionInput {
public:
    static constexpr int ANY_GAMEPAD = -1;

    ActionInput(Key key, InputState trigger);
    ActionInput(GamepadInputID button, InputState trigger, int gamepadID);

    InputDevice device;
    // The key code or the button id.
    int inputID;
    InputState trigger;
    // For gamepad inputs; ANY_GAMEPAD matches every connected gamepad.
    int gamepadID = ANY_GAMEPAD;

    bool check(const Keys* keys, const Gamepads* gamepads) const;
};

}  // namespace flx
