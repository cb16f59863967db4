#pragma once

namespace flx {

class Clock;

// Holds frames to a cap per second. A cap of 0, below 0 or NaN means no limit.
class FrameLimiter {
public:
    void setCap(double framesPerSecond);
    double cap() const { return cap_; }

    // Sleeps until the next frame is due. Due times follow one another by the period, so a
    // slightly late frame is caught up; one that fell a whole period behind starts afresh.
    void wait(Clock& clock);

private:
    double cap_ = 0;
    double nextDueMs_ = -1;
};

}  // namespace flx
