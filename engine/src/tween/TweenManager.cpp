/*
 * Holds the running tweens and steps them together. num() and color() wrap a setter in a motion
 * that blends between two values and hand it to add(). update() steps a snapshot, removes finished
 * and cancelled tweens, and only then runs the completion callbacks.
 */
#include "flx/tween/TweenManager.hpp"

#include <algorithm>
#include <utility>

namespace flx {

Ref<Tween> TweenManager::num(double from, double to, double duration, TweenOptions options,
                             std::function<void(double)> setter) {
    return add(duration, std::move(options),
               {{}, [from, to, setter = std::move(setter)](double scale) {
                    // A scale beyond 1, as the back curves give, carries the value past its end:
                    // from 10 to 20, 1.1 gives 21.
                    setter(from + (to - from) * scale);
                }});
}

Ref<Tween> TweenManager::color(Color from, Color to, double duration, TweenOptions options,
                               std::function<void(Color)> setter) {
    return add(duration, std::move(options),
               {{}, [from, to, setter = std::move(setter)](double scale) {
                    setter(Color::interpolate(from, to, scale));
                }});
}

Ref<Tween> TweenManager::add(double duration, TweenOptions options, Tween::Motion motion) {
    auto tween = make<Tween>(duration, std::move(options), std::move(motion));
    tweens_.push_back(tween);
    return tween;
}

void TweenManager::update(double elapsed) {
    // A snapshot, because callbacks may start, cancel or clear tweens during the pass.
    const std::vector<Ref<Tween>> pass = tweens_;
    std::vector<Ref<Tween>> done;
    for (const Ref<Tween>& tween : pass) {
        tween->step(elapsed);
        if (tween->finished()) done.push_back(tween);
    }
    std::erase_if(tweens_, [](const Ref<Tween>& t) { return t->finished() || t->cancelled(); });
    for (const Ref<Tween>& tween : done) tween->complete();
}

void TweenManager::clear() {
    // Cancelled as well as dropped, because a pass in progress still holds them in its snapshot;
    // the flag stops their later steps and completion callbacks.
    for (const Ref<Tween>& tween : tweens_) tween->cancel();
    tweens_.clear();
}

std::size_t TweenManager::size() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const Ref<Tween>& t) {
        return !t->finished() && !t->cancelled();
    }));
}

}  // namespace flx
