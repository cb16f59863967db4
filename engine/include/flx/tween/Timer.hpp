#pragma once

#include "flx/core/Ref.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace flx {

// Calls back after `time` seconds, `loops` times (0: until cancelled). Made and stepped by a
// TimerManager; the callback gets the timer, and may change `time` or call reset() on it.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void(Timer&)>;

    Timer(double time, Callback callback, int loops);

    // Seconds per loop. A change counts against the loop already under way.
    double time;
    int loops;
    // An inactive timer keeps its count and waits (the pause menu stops the countdown this way).
    bool active = true;

    int elapsedLoops() const { return elapsedLoops_; }
    // Loops still to run; 0 for an endless timer.
    int loopsLeft() const { return loops > 0 ? loops - elapsedLoops_ : 0; }
    bool finished() const { return finished_; }
    // Seconds until the current loop completes.
    double timeLeft() const { return time - counter_; }
    // How far the current loop is, from 0 to 1.
    double progress() const { return time > 0 ? counter_ / time : 0; }

    // Starts over, with a new period when one is given: the count and the loops done go back to
    // 0, loops and callback stay. A finished or cancelled timer goes back into its manager, also
    // from inside its own callback.
    void reset(std::optional<double> newTime = std::nullopt);

    // Stops the timer; its callback is not called again.
    void cancel();

private:
    friend class TimerManager;
    using List = std::vector<Ref<Timer>>;

    // Advances the count; true when at least one loop completed.
    bool step(double elapsed);

    Callback callback_;
    // The manager's list, held weakly so that a timer kept past its manager cannot reach it.
    WeakRef<List> home_;
    double counter_ = 0;
    int elapsedLoops_ = 0;
    bool finished_ = false;
    bool cancelled_ = false;
    bool listed_ = false;
};

}  // namespace flx
