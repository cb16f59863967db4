#include "flx/assets/WorkerPool.hpp"

#include <algorithm>

namespace flx {

namespace {
thread_local bool isWorker = false;
}

WorkerPool::WorkerPool(unsigned threadCount) : threadCount_(std::max(threadCount, 1u)) {}

// Jobs not yet begun are dropped: whoever waits on them is gone at this point.
WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(std::max(std::thread::hardware_concurrency(), 2u) - 1);
    return pool;
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (threads_.size() < threadCount_) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

bool WorkerPool::onWorker() { return isWorker; }

void WorkerPool::work() {
    isWorker = true;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace flx
