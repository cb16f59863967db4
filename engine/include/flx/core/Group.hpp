#pragma once

#include "flx/core/Basic.hpp"
#include "flx/display/Cameras.hpp"
#include "flx/util/Sort.hpp"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace flx {

// An ordered list of members that may hold null slots. Walks go by index and read each slot
// afresh, so a callback may remove (or add) members while the walk runs.
template <typename T>
class Group : public Basic {
public:
    std::vector<Ref<T>> members;

    // Members stay in their place; a removed slot without splice leaves a null that the next
    // add fills.
    // Returns the member as it was passed (of its own type).
    template <typename U>
    Ref<U> add(Ref<U> member) {
        static_assert(std::is_base_of_v<T, U>);
        if (!member || contains(member)) return member;
        auto hole = std::find(members.begin(), members.end(), nullptr);
        if (hole != members.end()) {
            *hole = member;
        } else {
            members.push_back(member);
        }
        return member;
    }

    template <typename U>
    Ref<U> insert(std::size_t index, Ref<U> member) {
        static_assert(std::is_base_of_v<T, U>);
        if (!member || contains(member)) return member;
        if (index < members.size() && !members[index]) {
            members[index] = member;
        } else {
            members.insert(members.begin() + std::min(index, members.size()), member);
        }
        return member;
    }

    Ref<T> remove(const Ref<T>& member, bool splice = false) {
        auto it = std::find(members.begin(), members.end(), member);
        if (!member || it == members.end()) return member;
        if (splice) {
            members.erase(it);
        } else {
            *it = nullptr;
        }
        return member;
    }

    template <typename U>
    bool contains(const Ref<U>& member) const {
        return std::find(members.begin(), members.end(), member) != members.end();
    }

    // Slots, null ones included.
    std::size_t length() const { return members.size(); }

    // Empties the list without destroying the members.
    void clear() { members.clear(); }

    void forEach(const std::function<void(const Ref<T>&)>& fn) const {
        walk([](const T&) { return true; }, fn);
    }
    void forEachAlive(const std::function<void(const Ref<T>&)>& fn) const {
        walk([](const T& m) { return m.exists && m.alive; }, fn);
    }
    void forEachExists(const std::function<void(const Ref<T>&)>& fn) const {
        walk([](const T& m) { return m.exists; }, fn);
    }

    // Stable: members that compare equal keep their order; null slots go last.
    // cmp(order, a, b) < 0 puts a first.
    void sort(const std::function<int(int order, const Ref<T>& a, const Ref<T>& b)>& cmp,
              int order = Sort::ASCENDING) {
        std::stable_sort(members.begin(), members.end(), [&](const Ref<T>& a, const Ref<T>& b) {
            if (!a || !b) return a && !b;
            return cmp(order, a, b) < 0;
        });
    }

    void update(double elapsed) override {
        for (std::size_t i = 0; i < members.size(); ++i) {
            Ref<T> member = members[i];
            if (member && member->exists && member->active) member->update(elapsed);
        }
    }

    void draw() override {
        Cameras::ScopedDefaults scope(cameras);
        for (std::size_t i = 0; i < members.size(); ++i) {
            Ref<T> member = members[i];
            if (member && member->exists && member->visible) member->draw();
        }
    }

    void destroy() override {
        if (destroyed()) return;
        auto held = std::move(members);
        members.clear();
        for (auto& member : held) {
            if (member) member->destroy();
        }
        Basic::destroy();
    }

private:
    template <typename Filter>
    void walk(Filter filter, const std::function<void(const Ref<T>&)>& fn) const {
        for (std::size_t i = 0; i < members.size(); ++i) {
            Ref<T> member = members[i];
            if (member && filter(*member)) fn(member);
        }
    }
};

}  // namespace flx
