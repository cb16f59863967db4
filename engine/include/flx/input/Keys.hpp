#pragma once

#include "flx/input/ButtonStates.hpp"
#include "flx/input/InputState.hpp"
#include "flx/input/Key.hpp"

#include <cstdint>

namespace flx {

// The keyboard. Events call press and release; the step's input phase calls update.
class Keys {
public:
    Keys();

    void press(Key key);
    void release(Key key);

    void update();
    // At a state switch and on focus loss.
    void reset();

    // Key::ANY asks whether any key is in the state.
    bool checkStatus(Key key, InputState state) const;
    bool pressed(Key key) const { return checkStatus(key, InputState::PRESSED); }
    bool justPressed(Key key) const { return checkStatus(key, InputState::JUST_PRESSED); }
    bool justReleased(Key key) const { return checkStatus(key, InputState::JUST_RELEASED); }

    // Counts the updates and resets, so that readers can tell one step's states from the next.
    std::uint64_t generation() const { return generation_; }

private:
    ButtonStates states_;
    std::uint64_t generation_ = 0;
};

}  // namespace flx
