/*
 * Runs one motion over time: step() waits out the start delay, calls begin once, then feeds the
 * eased scale to apply. TweenManager calls complete() later, when the finished tween has left its
 * list.
 */
#include "flx/tween/Tween.hpp"

#include <utility>

namespace flx {

Tween::Tween(double duration, TweenOptions options, Motion motion)
    : duration_(duration),
      startDelay_(options.startDelay),
      ease_(options.ease ? options.ease : Ease::linear),
      onUpdate_(std::move(options.onUpdate)),
      onComplete_(std::move(options.onComplete)),
      motion_(std::move(motion)) {}

void Tween::cancel() {
    cancelled_ = true;
    motion_ = {};
}

void Tween::step(double elapsed) {
    if (cancelled_ || finished_) return;
    time_ += elapsed;
    if (time_ < startDelay_) return;
    if (!started_) {
        started_ = true;
        if (motion_.begin) motion_.begin();
    }
    double running = time_ - startDelay_;
    // With a duration of 0 the first step past the delay finishes here, so the division below is
    // not reached.
    finished_ = running >= duration_;
    // The end values are exact whatever the curve's rounding at 1.
    scale_ = finished_ ? 1.0 : ease_(running / duration_);
    if (motion_.apply) motion_.apply(scale_);
    if (finished_) {
        motion_ = {};
    } else if (onUpdate_) {
        onUpdate_(*this);
    }
}

void Tween::complete() {
    if (!cancelled_ && onComplete_) onComplete_(*this);
}

}  // namespace flx
