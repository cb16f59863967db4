/*
 * Checks that a dispatch skips listeners removed while it runs and leaves those added meanwhile
 * for a later one.
 */
#include "flx/util/Signal.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(Signal, DispatchReachesListenersPresentAtItsStart) {
    flx::Signal<int> signal;
    std::vector<int> calls;
    // Declared ahead because the first listener captures it by reference, before the second has
    // its id.
    flx::Signal<int>::Id second = 0;
    signal.add([&](int v) {
        calls.push_back(v);
        signal.remove(second);
        signal.add([&](int w) { calls.push_back(w * 100); });
    });
    second = signal.add([&](int v) { calls.push_back(v * 10); });

    signal.dispatch(1);
    EXPECT_EQ(calls, (std::vector<int>{1})) << "removed meanwhile: skipped; added meanwhile: not yet";
    calls.clear();
    signal.removeAll();
    signal.dispatch(2);
    EXPECT_TRUE(calls.empty());
}
