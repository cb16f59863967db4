#include "flx/tween/TimerManager.hpp"

#include <algorithm>
#include <utility>

namespace flx {

Ref<Timer> TimerManager::start(double time, Timer::Callback callback, int loops) {
    auto timer = make<Timer>(time, std::move(callback), loops);
    timer->home_ = timers_;
    timer->listed_ = true;
    timers_->push_back(timer);
    return timer;
}

void TimerManager::update(double elapsed) {
    // A snapshot, because callbacks may start, reset, cancel or clear timers.
    const Timer::List pass = *timers_;
    Timer::List due;
    for (const Ref<Timer>& timer : pass) {
        if (timer->step(elapsed)) due.push_back(timer);
    }
    // The finished ones leave before the callbacks, so that a reset from inside puts them back.
    std::erase_if(*timers_, [](const Ref<Timer>& timer) {
        bool gone = timer->finished_ || timer->cancelled_;
        if (gone) timer->listed_ = false;
        return gone;
    });
    for (const Ref<Timer>& timer : due) {
        if (!timer->cancelled_ && timer->callback_) timer->callback_(*timer);
    }
}

void TimerManager::clear() {
    for (const Ref<Timer>& timer : *timers_) {
        timer->cancelled_ = true;
        timer->listed_ = false;
    }
    // A fresh list: every timer made before now, finished ones included, loses its way back.
    timers_ = make<Timer::List>();
}

std::size_t TimerManager::size() const {
    return std::size_t(std::count_if(timers_->begin(), timers_->end(), [](const Ref<Timer>& timer) {
        return !timer->finished_ && !timer->cancelled_;
    }));
}

}  // namespace flx
