#pragma once

#include "flx/tween/Ease.hpp"

#include <functional>

namespace flx {

class Tween;

// Written with designated initialisers, in this order:
// {.ease = Ease::quadOut, .startDelay = 0.5, .onUpdate = ..., .onComplete = ...}.
struct TweenOptions {
    Ease::Function ease = Ease::linear;
    double startDelay = 0;
    // Each step the tween runs, after the delay and before the end, once the values are set.
    std::function<void(Tween&)> onUpdate = {};
    // Once, after the manager's pass of the step in which the tween reached its end values.
    std::function<void(Tween&)> onComplete = {};
};

// One one-shot animation: it waits out its start delay, then moves from its start values to its
// end values over its duration. Made and stepped by a TweenManager.
//
// Lifetime: what a tween moves is held by its motion, which for property tweens keeps a Ref to
// the target. The motion is dropped as soon as the tween finishes, is cancelled or its manager is
// cleared, so a target lives exactly as long as something may still write to it.
class Tween {
public:
    using Callback = std::function<void(Tween&)>;

    // `begin` runs once, on the first step past the delay (the start values are read there);
    // `apply` then gets the eased scale, 0 at the start values and 1 at the end values.
    struct Motion {
        std::function<void()> begin;
        std::function<void(double scale)> apply;
    };

    Tween(double duration, TweenOptions options, Motion motion);

    // Stops the tween where it stands; onComplete is not called.
    void cancel();

    double duration() const { return duration_; }
    double startDelay() const { return startDelay_; }
    // The eased scale last applied (0 before the delay ends).
    double scale() const { return scale_; }
    // Past the delay and not yet at the end.
    bool running() const { return started_ && !finished_ && !cancelled_; }
    bool finished() const { return finished_; }
    bool cancelled() const { return cancelled_; }

private:
    friend class TweenManager;

    void step(double elapsed);
    void complete();

    double duration_;
    double startDelay_;
    Ease::Function ease_;
    Callback onUpdate_;
    Callback onComplete_;
    Motion motion_;
    double time_ = 0;
    double scale_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
};

}  // namespace flx
