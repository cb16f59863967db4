#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace flx {

// The engine's own threads, for work that can run ahead of need (decoding images). Jobs run in
// the order given; the threads start with the first job.
class WorkerPool {
public:
    // Longer than any job takes that is not stuck.
    static constexpr std::chrono::seconds STUCK_AFTER{1};

    // One thread fewer than the cores the process may run on, leaving one to the main loop.
    WorkerPool();
    explicit WorkerPool(unsigned threadCount);
    // Jobs not yet begun are dropped. Jobs running are waited for up to STUCK_AFTER; a thread
    // still busy then is left to end with the process, so that quitting never hangs on it.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    static WorkerPool& shared();
    // Whether the calling thread is one of a pool's.
    static bool onWorker();

    template <typename Job>
    auto run(Job job) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result;
    }

    unsigned threadCount() const { return threadCount_; }

private:
    // Kept by the threads too, for one left running past the pool.
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable finished;
        std::deque<std::function<void()>> jobs;
        std::vector<bool> done;  // by thread, in the order they started
        bool stopping = false;
    };

    void post(std::function<void()> job);
    static void work(const std::shared_ptr<Queue>& queue, std::size_t index);

    unsigned threadCount_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::vector<std::thread> threads_;
};

}  // namespace flx
