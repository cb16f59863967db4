#include "flx/core/Clock.hpp"

#include <chrono>
#include <thread>

namespace flx {

double SteadyClock::nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleepMs(double ms) {
    double until = nowMs() + ms;
    // The OS wakes us late by up to a millisecond or so; spin the rest.
    if (ms > 1.5) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms - 1.2));
    while (nowMs() < until) std::this_thread::yield();
}

}  // namespace flx
