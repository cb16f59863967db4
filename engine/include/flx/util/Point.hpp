/*
 * Holds a pair of coordinates, zero by default; equality is exact, without any tolerance.
 */
#pragma once

namespace flx {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py) : x(px), y(py) {}

    void set(double px, double py) {
        x = px;
        y = py;
    }

    constexpr bool operator==(const Point&) const = default;
};

}  // namespace flx
