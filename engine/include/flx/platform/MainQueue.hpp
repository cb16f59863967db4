#pragma once

#include <cstddef>
#include <functional>

namespace flx {

// Work handed from other threads to the main thread, which runs it once per step.
class MainQueue {
public:
    // Any thread.
    static void post(std::function<void()> task);
    // Main thread: runs what was posted before the call, in order. Tasks posted while it runs
    // wait for the next drain.
    static void drain();
    static std::size_t pending();
};

}  // namespace flx
