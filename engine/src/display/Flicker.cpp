/*
 * Blinks an object by toggling its visibility on a timer, with at most one flicker registered per
 * object. The timer's callback owns the flicker, while the flicker and the table refer back
 * weakly, so no ownership cycle forms. The flicker ends through stop, whether its ticks run out or
 * someone stops it early.
 */
#include "flx/display/Flicker.hpp"

#include "flx/core/G.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace flx {

namespace {

// Held weakly: a flicker lives in its timer's callback, so clearing the timers at a switch also
// lets go of the flicker and of its object.
std::unordered_map<const Basic*, WeakRef<Flicker>>& running() {
    static std::unordered_map<const Basic*, WeakRef<Flicker>> flickers;
    return flickers;
}

Ref<Flicker> runningFor(const Basic& object) {
    auto& flickers = running();
    auto it = flickers.find(&object);
    if (it == flickers.end()) return nullptr;
    Ref<Flicker> flicker = it->second.lock();
    // Dead entries are dropped on lookup; otherwise a new object at the same address would find
    // the old one's leftovers.
    if (!flicker) flickers.erase(it);
    return flicker;
}

}  // namespace

Flicker::Flicker(Ref<Basic> object, bool endVisibility, Callback completionCallback)
    : object_(std::move(object)), endVisibility_(endVisibility), completionCallback_(std::move(completionCallback)) {}

Ref<Flicker> Flicker::flicker(Ref<Basic> object, double duration, double interval, bool endVisibility,
                              bool forceRestart, Callback completionCallback) {
    if (!object) return nullptr;
    if (Ref<Flicker> current = runningFor(*object)) {
        // The running flicker is returned unchanged, and the new duration, visibility and callback
        // are ignored.
        if (!forceRestart) return current;
        current->stop();
    }
    auto made = make<Flicker>(object, endVisibility, std::move(completionCallback));
    // A duration of 1 with an interval of 0.25 gives 4 toggles; a duration shorter than one
    // interval still gives one.
    int ticks = interval > 0 ? std::max(1, int(duration / interval)) : 1;
    made->timer_ = G::timers.start(interval, [made](Timer& timer) { made->tick(timer); }, ticks);
    running()[object.get()] = made;
    return made;
}

bool Flicker::isFlickering(const Basic& object) { return runningFor(object) != nullptr; }

void Flicker::stopFlickering(const Basic& object) {
    if (Ref<Flicker> current = runningFor(object)) current->stop();
}

void Flicker::tick(Timer& timer) {
    object_->visible = !object_->visible;
    if (!timer.finished()) return;
    stop();
    // Called after stop, so the object has its end visibility and is no longer registered when the
    // callback runs. Stopping early skips the callback.
    if (completionCallback_) completionCallback_(*this);
}

void Flicker::stop() {
    object_->visible = endVisibility_;
    auto& flickers = running();
    if (auto it = flickers.find(object_.get()); it != flickers.end() && it->second.lock().get() == this) {
        flickers.erase(it);
    }
    if (Ref<Timer> timer = timer_.lock()) timer->cancel();
}

}  // namespace flx
