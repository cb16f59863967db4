/*
 * Holds frames to a cap by sleeping until each one is due.
 */
#include "flx/core/FrameLimiter.hpp"

#include "flx/core/Clock.hpp"

#include <cmath>

namespace flx {

void FrameLimiter::setCap(double framesPerSecond) {
    cap_ = std::isfinite(framesPerSecond) && framesPerSecond > 0 ? framesPerSecond : 0;
    nextDueMs_ = -1;
}

void FrameLimiter::wait(Clock& clock) {
    if (cap_ <= 0) return;
    double now = clock.nowMs();
    double period = 1000.0 / cap_;
    if (nextDueMs_ < 0) nextDueMs_ = now;
    nextDueMs_ += period;
    // More than a period late, the schedule restarts from now, so lost frames cause no burst.
    if (nextDueMs_ < now - period) nextDueMs_ = now;
    if (nextDueMs_ > now) clock.sleepMs(nextDueMs_ - now);
}

}  // namespace flx
