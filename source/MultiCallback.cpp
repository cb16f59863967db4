/*
 * Joins several pending tasks into one completion call: add() hands out a function per task, and
 * fire() counts them down and runs the callback at zero.
 */
#include "MultiCallback.hpp"

#include "flx/platform/Trace.hpp"

#include <stdexcept>

MultiCallback::MultiCallback(std::function<void()> callback, std::optional<std::string> logId)
    : callback(std::move(callback)), logId(std::move(logId)) {}

std::function<void()> MultiCallback::add(const std::string& id) {
    // Held weakly, so a handed-out function does not keep this object alive and does nothing once
    // it is gone.
    std::weak_ptr<MultiCallback> self = weak_from_this();
    if (self.expired()) throw std::logic_error("A MultiCallback hands out callbacks only when held in a Ref");
    // The running number keeps equal ids apart: "0:song", "1:song".
    std::string fullId = std::to_string(length) + ":" + id;
    ++length;
    ++numRemaining;
    auto once = [self, fullId] {
        if (auto owner = self.lock()) owner->fire(fullId);
    };
    unfired[fullId] = once;
    return once;
}

void MultiCallback::fire(const std::string& fullId) {
    if (unfired.erase(fullId) == 0) {
        log("already fired " + fullId);
        return;
    }
    fired.push_back(fullId);
    --numRemaining;
    log("fired " + fullId + ", " + std::to_string(numRemaining) + " remaining");
    // Zero can come early if a task finishes before the next is added, so keep one open while
    // adding.
    if (numRemaining == 0) {
        log("all callbacks fired");
        if (callback) callback();
    }
}

// The loader's messages carry the module of the loading screen, where this class belongs.
void MultiCallback::log(const std::string& message) const {
    if (logId) flx::Trace::write("LoadingState", __LINE__, *logId + ": " + message);
}

std::vector<std::string> MultiCallback::getUnfired() const {
    std::vector<std::string> ids;
    for (const auto& entry : unfired) ids.push_back(entry.first);
    return ids;
}
