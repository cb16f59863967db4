#pragma once

#include "flx/input/ButtonStates.hpp"
#include "flx/input/GamepadInputID.hpp"
#include "flx/input/InputState.hpp"

namespace flx {

// One connected gamepad, known by its small id. Its states are fed by Gamepads.
class Gamepad {
public:
    // A stick past this far from the centre reads as its digital direction.
    static constexpr double STICK_DIGITAL_THRESHOLD = 0.5;

    explicit Gamepad(int id);

    int id() const { return id_; }
    bool connected() const { return connected_; }

    // GamepadInputID::ANY asks whether any button is in the state.
    bool checkStatus(GamepadInputID input, InputState state) const;
    bool pressed(GamepadInputID input) const { return checkStatus(input, InputState::PRESSED); }
    bool justPressed(GamepadInputID input) const {
        return checkStatus(input, InputState::JUST_PRESSED);
    }
    bool justReleased(GamepadInputID input) const {
        return checkStatus(input, InputState::JUST_RELEASED);
    }

private:
    friend class Gamepads;

    // Each returns whether a button or direction went down.
    bool press(GamepadInputID input);
    void release(GamepadInputID input);
    bool setLeftStickX(double value);
    bool setLeftStickY(double value);
    bool setStickPair(double value, GamepadInputID negative, GamepadInputID positive);

    int id_;
    bool connected_ = true;
    ButtonStates states_;
};

}  // namespace flx
