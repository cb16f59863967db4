/*
 * Counts elapsed time into loops and reports through step() whether at least one ended.
 * TimerManager runs the callback afterwards, once per update even if several loops passed.
 */
#include "flx/tween/Timer.hpp"

#include <utility>

namespace flx {

Timer::Timer(double period, Callback callback, int loopCount)
    : time(period), loops(loopCount), callback_(std::move(callback)) {}

void Timer::reset(std::optional<double> newTime) {
    if (newTime) time = *newTime;
    counter_ = 0;
    elapsedLoops_ = 0;
    finished_ = false;
    cancelled_ = false;
    if (listed_) return;
    // A timer that has left its manager's list goes back through home_, unless clear() has
    // replaced that list in the meantime.
    if (Ref<List> list = home_.lock()) {
        listed_ = true;
        list->push_back(shared_from_this());
    }
}

void Timer::cancel() { cancelled_ = true; }

bool Timer::step(double elapsed) {
    if (!active || finished_ || cancelled_) return false;
    counter_ += elapsed;
    int before = elapsedLoops_;
    auto completeLoop = [this] {
        ++elapsedLoops_;
        // With loops at 0 or below the timer never finishes by itself.
        finished_ = loops > 0 && elapsedLoops_ >= loops;
    };
    if (time <= 0) {
        // Without a period, one loop per step rather than all of them at once.
        counter_ = 0;
        completeLoop();
    }
    while (time > 0 && counter_ >= time && !finished_) {
        counter_ -= time;
        completeLoop();
    }
    return elapsedLoops_ > before;
}

}  // namespace flx
