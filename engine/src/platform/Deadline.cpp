/*
 * Holds a point in time and tells whether it has passed or how many milliseconds remain.
 */
#include "flx/platform/Deadline.hpp"

#include <algorithm>
#include <limits>

namespace flx {

Deadline::Deadline(Clock::duration fromNow) : at_(Clock::now() + fromNow) {}

bool Deadline::expired() const { return Clock::now() >= at_; }

int Deadline::remainingMs() const {
    auto left = at_ - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    // Rounded up, so 0.4 ms left gives 1 and 0 means the time is up.
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::min<long long>(ms, std::numeric_limits<int>::max()));
}

Deadline Deadline::earliest(const Deadline& a, const Deadline& b) { return Deadline(std::min(a.at_, b.at_)); }

}  // namespace flx
