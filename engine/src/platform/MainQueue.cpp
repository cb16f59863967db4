/*
 * Passes tasks between threads: post appends to one shared queue under a mutex, and drain runs
 * what has gathered, oldest first, on the thread that calls it.
 */
#include "flx/platform/MainQueue.hpp"

#include <deque>
#include <mutex>

namespace flx {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

// Never destroyed: a worker may still post while the program exits.
Queue& queue() {
    static Queue* instance = new Queue;
    return *instance;
}

}  // namespace

void MainQueue::post(std::function<void()> task) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.tasks.push_back(std::move(task));
}

void MainQueue::drain() {
    Queue& q = queue();
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(q.mutex);
        // The tasks run with the mutex released, so one of them may post again; what it posts
        // waits for the next drain.
        ready.swap(q.tasks);
    }
    for (auto& task : ready) task();
}

std::size_t MainQueue::pending() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.tasks.size();
}

}  // namespace flx
