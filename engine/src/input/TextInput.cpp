/*
 * Queues typed text and editing keys while active, until take() hands them over in order and
 * empties the queue.
 */
#include "flx/input/TextInput.hpp"

namespace flx {

void TextInput::setActive(bool on) {
    // Happens even when the state stays the same, so a second start() drops edits not yet taken.
    queued_.clear();
    if (active_ == on) return;
    // Set before the callback, so the listener sees the new state.
    active_ = on;
    if (onActiveChanged) onActiveChanged(on);
}

void TextInput::start() { setActive(true); }

void TextInput::stop() { setActive(false); }

void TextInput::type(const std::string& utf8) {
    if (active_ && !utf8.empty()) queued_.push_back({utf8, Key::NONE});
}

void TextInput::editKey(Key key) {
    if (active_ && isEditKey(key)) queued_.push_back({"", key});
}

bool TextInput::isEditKey(Key key) {
    switch (key) {
        case Key::BACKSPACE:
        case Key::DELETE:
        case Key::LEFT:
        case Key::RIGHT:
        case Key::HOME:
        case Key::END:
        case Key::ENTER: return true;
        default: return false;
    }
}

std::vector<TextInput::Edit> TextInput::take() {
    std::vector<Edit> edits;
    edits.swap(queued_);
    return edits;
}

}  // namespace flx
