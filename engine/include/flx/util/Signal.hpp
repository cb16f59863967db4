#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace flx {

// A list of listeners called in the order they were added. Listeners may add or remove
// listeners while a dispatch runs: the dispatch calls those present when it started and skips
// any removed meanwhile.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::size_t;

    Id add(Listener listener) {
        entries_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
        return lastId_;
    }

    void remove(Id id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }

    void removeAll() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }

    void dispatch(Args... args) {
        auto snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (contains(entry.id)) (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> listener;
    };

    bool contains(Id id) const {
        for (const Entry& entry : entries_) {
            if (entry.id == id) return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace flx
