/*
 * Keeps the state of every key code, fed by press and release and stepped by update.
 */
#include "flx/input/Keys.hpp"

namespace flx {

namespace {

// Keeps negative or too large codes from becoming an index.
bool isCode(Key key) {
    int code = static_cast<int>(key);
    return code >= 0 && code < KEY_CODE_COUNT;
}

}  // namespace

Keys::Keys() : states_(KEY_CODE_COUNT) {}

void Keys::press(Key key) {
    if (isCode(key)) states_.press(static_cast<std::size_t>(key));
}

void Keys::release(Key key) {
    if (isCode(key)) states_.release(static_cast<std::size_t>(key));
}

void Keys::update() {
    states_.update();
    // Moves on in reset() as well, since both can change what checkStatus answers.
    ++generation_;
}

void Keys::reset() {
    states_.reset();
    ++generation_;
}

bool Keys::checkStatus(Key key, InputState state) const {
    if (key == Key::ANY) return states_.any(state);
    return isCode(key) && states_.check(static_cast<std::size_t>(key), state);
}

}  // namespace flx
