#pragma once

#include "flx/testing/Harness.hpp"

#include <SDL.h>

namespace testsupport {

// One key pressed for one frame and let go in the next.
inline void tap(flx::testing::Harness& harness, int scancode) {
    harness.pressKey(scancode);
    harness.frame();
    harness.releaseKey(scancode);
    harness.frame();
}

// Frames until the current state is a T (through any transition out), at most maxFrames.
template <typename T>
T* waitForState(flx::testing::Harness& harness, int maxFrames = 300) {
    for (int i = 0; i < maxFrames && !harness.stateAs<T>(); ++i) harness.frame();
    return harness.stateAs<T>();
}

}  // namespace testsupport
