#pragma once

namespace flx {

// Comparators for Group::sort: cmp(order, a, b) < 0 puts a first.
struct Sort {
    static constexpr int ASCENDING = -1;
    static constexpr int DESCENDING = 1;

    static int byValues(int order, double a, double b) {
        if (a < b) return order;
        if (a > b) return -order;
        return 0;
    }

    template <typename RefT>
    static int byY(int order, const RefT& a, const RefT& b) {
        return byValues(order, a->y, b->y);
    }
};

}  // namespace flx
