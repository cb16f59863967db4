/*
 * Describes a box by one corner and its size.
 */
#pragma once

namespace flx {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    // Half-open: with x 0 and width 10, 0 is inside, 10 outside.
    constexpr bool contains(double px, double py) const {
        return px >= x && px < right() && py >= y && py < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace flx
