#pragma once

#include "flx/core/Ref.hpp"
#include "flx/tween/Timer.hpp"

#include <cstddef>

namespace flx {

// The running timers, stepped in the timer phase of each update step. Sub-states do not pause
// them; a state switch clears them.
class TimerManager {
public:
    TimerManager() = default;
    // Its timers find their way back through the list it owns; a copy would share it.
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // loops = 0 runs until cancelled.
    Ref<Timer> start(double time, Timer::Callback callback, int loops = 1);

    // The timer phase of one step: every active timer counts first; the finished ones leave the
    // manager; then each timer that completed a loop gets one callback, however many loops it
    // completed. Timers started from a callback first count in the next step.
    void update(double elapsed);

    // Cancels every timer for good (at a state switch): reset() no longer brings them back.
    void clear();

    // Timers not yet finished or cancelled.
    std::size_t size() const;

private:
    Ref<Timer::List> timers_ = make<Timer::List>();
};

}  // namespace flx
