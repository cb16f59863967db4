/*
 * Feeds button events and left stick positions into one ButtonStates, where each stick direction
 * acts as a button of its own.
 */
#include "flx/input/Gamepad.hpp"

namespace flx {

namespace {

// Callers cast to an unsigned index after this test, so negative ids have to be stopped here.
bool isButton(GamepadInputID input) {
    int id = static_cast<int>(input);
    return id >= 0 && id < GAMEPAD_INPUT_COUNT;
}

}  // namespace

Gamepad::Gamepad(int id) : id_(id), states_(GAMEPAD_INPUT_COUNT) {}

bool Gamepad::checkStatus(GamepadInputID input, InputState state) const {
    if (input == GamepadInputID::ANY) return states_.any(state);
    return isButton(input) && states_.check(static_cast<std::size_t>(input), state);
}

bool Gamepad::press(GamepadInputID input) {
    return isButton(input) && states_.press(static_cast<std::size_t>(input));
}

void Gamepad::release(GamepadInputID input) {
    if (isButton(input)) states_.release(static_cast<std::size_t>(input));
}

// Returns true only when a direction newly goes down. A stick swung from far left to far right
// releases negative and presses positive in one call; inside the threshold both are released.
bool Gamepad::setStickPair(double value, GamepadInputID negative, GamepadInputID positive) {
    bool wentDown = false;
    if (value < -STICK_DIGITAL_THRESHOLD) wentDown = press(negative);
    else release(negative);
    if (value > STICK_DIGITAL_THRESHOLD) wentDown = press(positive);
    else release(positive);
    return wentDown;
}

bool Gamepad::setLeftStickX(double value) {
    return setStickPair(value, GamepadInputID::LEFT_STICK_DIGITAL_LEFT,
                        GamepadInputID::LEFT_STICK_DIGITAL_RIGHT);
}

// Stick y grows downwards.
bool Gamepad::setLeftStickY(double value) {
    return setStickPair(value, GamepadInputID::LEFT_STICK_DIGITAL_UP,
                        GamepadInputID::LEFT_STICK_DIGITAL_DOWN);
}

}  // namespace flx
