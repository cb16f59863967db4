#pragma once

#include <chrono>

namespace flx {

// A point in time that blocking network calls must not wait past; on the steady clock, so a change
// of the wall clock neither shortens nor stretches it.
class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    explicit Deadline(Clock::duration fromNow);

    bool expired() const;
    // Milliseconds left, rounded up so that a wait never ends just before the deadline; 0 once passed.
    int remainingMs() const;
    // Whichever of the two comes first.
    static Deadline earliest(const Deadline& a, const Deadline& b);

private:
    explicit Deadline(Clock::time_point at) : at_(at) {}

    Clock::time_point at_;
};

}  // namespace flx
