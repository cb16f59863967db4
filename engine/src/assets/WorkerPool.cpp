/*
 * Runs posted jobs on background threads that share one locked queue. Threads start on demand, one
 * per post up to the limit, and sleep until a job or the stop flag wakes them.
 */
#include "flx/assets/WorkerPool.hpp"

#include "flx/platform/Process.hpp"

#include <algorithm>

namespace flx {

namespace {
thread_local bool isWorker = false;
}

// Leaves one core for the caller, yet keeps at least one worker: 8 cores give 7 threads, and 1
// core gives 1.
WorkerPool::WorkerPool() : WorkerPool(std::max(Process::cores(), 2u) - 1) {}

WorkerPool::WorkerPool(unsigned threadCount) : threadCount_(std::max(threadCount, 1u)) {}

// Drops jobs not yet started and waits up to STUCK_AFTER for the running ones. A thread still busy
// then is detached, which works because it holds its own reference to the queue.
WorkerPool::~WorkerPool() {
    std::vector<bool> done;
    {
        std::unique_lock lock(queue_->mutex);
        queue_->stopping = true;
        queue_->jobs.clear();
        queue_->wake.notify_all();
        queue_->finished.wait_for(lock, STUCK_AFTER,
                                  [this] { return std::ranges::all_of(queue_->done, [](bool d) { return d; }); });
        done = queue_->done;
    }
    for (std::size_t i = 0; i < threads_.size(); ++i) {
        if (done[i]) {
            threads_[i].join();
        } else {
            threads_[i].detach();
        }
    }
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool;
    return pool;
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(job));
        if (threads_.size() < threadCount_) {
            queue_->done.push_back(false);
            threads_.emplace_back(work, queue_, threads_.size());
        }
    }
    queue_->wake.notify_one();
}

bool WorkerPool::onWorker() { return isWorker; }

void WorkerPool::work(const std::shared_ptr<Queue>& queue, std::size_t index) {
    isWorker = true;
    std::unique_lock lock(queue->mutex);
    for (;;) {
        queue->wake.wait(lock, [&] { return queue->stopping || !queue->jobs.empty(); });
        if (queue->stopping) break;
        {
            // The job runs and is destroyed with the lock released, so it may post further jobs,
            // and what it captured is freed outside the lock.
            std::function<void()> job = std::move(queue->jobs.front());
            queue->jobs.pop_front();
            lock.unlock();
            job();
        }
        lock.lock();
    }
    queue->done[index] = true;
    queue->finished.notify_all();
}

}  // namespace flx
