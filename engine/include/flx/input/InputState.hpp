#pragma once

namespace flx {

// The states a key or button is read in. PRESSED holds in the step it went down as well.
enum class InputState {
    JUST_RELEASED = -1,
    RELEASED = 0,
    PRESSED = 1,
    JUST_PRESSED = 2,
};

}  // namespace flx
