#pragma once

#include "flx/core/Basic.hpp"
#include "flx/core/Ref.hpp"
#include "flx/tween/Timer.hpp"

#include <functional>

namespace flx {

// Blinks an object: its visibility toggles every interval, duration / interval times (at least
// once), then it takes endVisibility and the completion callback runs. Runs on G::timers, so a
// state switch ends it.
class Flicker {
public:
    using Callback = std::function<void(Flicker&)>;

    // While the object flickers, a new request restarts it with forceRestart and is ignored
    // without. Returns the flicker that runs.
    static Ref<Flicker> flicker(Ref<Basic> object, double duration = 1, double interval = 0.04,
                                bool endVisibility = true, bool forceRestart = true, Callback completionCallback = {});
    static bool isFlickering(const Basic& object);
    // Ends it at once: the object takes its end visibility, without the callback.
    static void stopFlickering(const Basic& object);

    Flicker(Ref<Basic> object, bool endVisibility, Callback completionCallback);

    const Ref<Basic>& object() const { return object_; }
    bool endVisibility() const { return endVisibility_; }

private:
    void tick(Timer& timer);
    void stop();

    Ref<Basic> object_;
    bool endVisibility_;
    Callback completionCallback_;
    WeakRef<Timer> timer_;
};

}  // namespace flx
