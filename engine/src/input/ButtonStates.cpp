/*
 * Turns press and release events arriving between frames into states that change only in update()
 * or reset().
 */
#include "flx/input/ButtonStates.hpp"

namespace flx {

ButtonStates::ButtonStates(std::size_t count) : buttons_(count) {}

bool ButtonStates::press(std::size_t button) {
    // A repeated press of a held button reports false, so callers can tell a fresh press from a
    // repeat.
    if (button >= buttons_.size() || buttons_[button].down) return false;
    buttons_[button].down = true;
    buttons_[button].pressedSince = true;
    return true;
}

void ButtonStates::release(std::size_t button) {
    if (button >= buttons_.size()) return;
    buttons_[button].down = false;
}

void ButtonStates::update() {
    for (Button& b : buttons_) {
        b.previous = b.current;
        // A tap that starts and ends between two updates still shows for one: down is false,
        // pressedSince is true, so current is true now and false next time.
        b.current = b.down || (b.pressedSince && !b.previous);
        b.pressedSince = false;
    }
}

void ButtonStates::reset() {
    for (Button& b : buttons_) b = Button{};
}

bool ButtonStates::check(std::size_t button, InputState state) const {
    if (button >= buttons_.size()) return false;
    const Button& b = buttons_[button];
    switch (state) {
        case InputState::JUST_RELEASED: return b.previous && !b.current;
        case InputState::RELEASED: return !b.current;
        case InputState::PRESSED: return b.current;
        case InputState::JUST_PRESSED: return b.current && !b.previous;
    }
    return false;
}

bool ButtonStates::any(InputState state) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (check(i, state)) return true;
    return false;
}

}  // namespace flx
