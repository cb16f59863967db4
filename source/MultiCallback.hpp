#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Hands out one-shot callbacks and calls its own callback once every one handed out has fired.
// Callbacks added after that start a new round. Hold it in a Ref: the callbacks it hands out do
// nothing once it is gone. Main thread only.
class MultiCallback : public std::enable_shared_from_this<MultiCallback> {
public:
    explicit MultiCallback(std::function<void()> callback, std::optional<std::string> logId = std::nullopt);

    std::function<void()> callback;
    // When set, every event is traced with it in front.
    std::optional<std::string> logId;
    int length = 0;
    int numRemaining = 0;

    // The full id is the count so far, ":" and the id ("0:untitled").
    std::function<void()> add(const std::string& id = "untitled");
    void log(const std::string& message) const;
    std::vector<std::string> getFired() const { return fired; }
    std::vector<std::string> getUnfired() const;

private:
    void fire(const std::string& fullId);

    std::map<std::string, std::function<void()>> unfired;
    std::vector<std::string> fired;
};
