#pragma once

#include <cmath>

namespace flx {

namespace Math {

inline double lerp(double a, double b, double ratio) { return a + ratio * (b - a); }

// Clamps into [min, max]; unlike std::clamp it has no precondition on the bounds.
inline double bound(double value, double min, double max) {
    double lower = value < min ? min : value;
    return lower > max ? max : lower;
}

// Rounds half up to `precision` decimals: floor(v * 10^p + 0.5) / 10^p.
inline double roundDecimal(double value, int precision) {
    double factor = 1;
    for (int i = 0; i < precision; ++i) factor *= 10;
    return std::floor(value * factor + 0.5) / factor;
}

// Maps value from [start1, stop1] onto [start2, stop2], without clamping.
inline double remapToRange(double value, double start1, double stop1, double start2, double stop2) {
    return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
}

}  // namespace Math

}  // namespace flx
