/*
 * Checks two promises of the worker pool: its destructor returns while a job is still blocked, and
 * its default thread count follows the process's core mask.
 */
#include "Watchdog.hpp"

#include "flx/assets/WorkerPool.hpp"

#include <gtest/gtest.h>

#include <future>
#include <memory>

#include <sched.h>

// A decode that never ends (libpng looping on a file cut short) must not keep the game from quitting.
TEST(WorkerPool, QuittingLeavesAStuckJobBehind) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto started = std::make_shared<std::promise<void>>();
    {
        // Declared before the pool, so it is destroyed after it and still covers the pool's
        // destructor.
        testsupport::Watchdog watchdog(std::chrono::seconds(30), "the pool's destructor");
        flx::WorkerPool pool(2);
        pool.run([released, started] {
            started->set_value();
            released.wait();
        });
        // One of the two threads is blocked, so this result must come from the other.
        EXPECT_EQ(pool.run([] { return 7; }).get(), 7);
        // Makes sure the job is running, not merely queued, when the pool is destroyed.
        started->get_future().wait();
    }
    release.set_value();
}

TEST(WorkerPool, SizesItselfFromTheCoresThisProcessMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 3) GTEST_SKIP() << "needs three cores";
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0; CPU_COUNT(&two) < 2; ++cpu) {
        if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &two);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    flx::WorkerPool pool;
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_EQ(pool.threadCount(), 1u);
}
