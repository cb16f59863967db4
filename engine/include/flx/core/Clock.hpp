#pragma once

namespace flx {

// The loop's time source; tests hand the game one they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() = 0;
    virtual void sleepMs(double ms) = 0;
};

// steady_clock with a sleep that spins the last millisecond, so high caps hold.
class SteadyClock : public Clock {
public:
    double nowMs() override;
    void sleepMs(double ms) override;
};

// Time moves only when told; sleeping moves it.
class ManualClock : public Clock {
public:
    double nowMs() override { return now_; }
    void sleepMs(double ms) override { now_ += ms > 0 ? ms : 0; }
    void advance(double ms) { now_ += ms; }

private:
    double now_ = 0;
};

}  // namespace flx
