/*
 * Packs four 8-bit channels into one 32-bit value and takes them out again. The channel getters
 * shift and mask the packed value, while withAlpha and interpolate rebuild it through fromRGB, so
 * the bit layout is written only in fromRGB and the getters.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace flx {

// A colour as 0xAARRGGBB, the form the game writes its colours in.
struct Color {
    std::uint32_t argb = 0xFFFFFFFF;

    constexpr Color() = default;
    // Implicit, so a plain number or a constant below serves as a Color. The alpha byte must be
    // given: 0xFF0000 alone is fully transparent red.
    constexpr Color(std::uint32_t value) : argb(value) {}

    // Channels wrap instead of clamping: 256 becomes 0 and -1 becomes 255.
    static constexpr Color fromRGB(int r, int g, int b, int a = 255) {
        return Color((std::uint32_t(a & 255) << 24) | (std::uint32_t(r & 255) << 16) |
                     (std::uint32_t(g & 255) << 8) | std::uint32_t(b & 255));
    }

    constexpr int alpha() const { return int(argb >> 24) & 255; }
    constexpr int red() const { return int(argb >> 16) & 255; }
    constexpr int green() const { return int(argb >> 8) & 255; }
    constexpr int blue() const { return int(argb) & 255; }
    constexpr double alphaFloat() const { return alpha() / 255.0; }

    constexpr Color withAlpha(int a) const { return fromRGB(red(), green(), blue(), a); }

    // Channel-wise blend from a (t = 0) to b (t = 1).
    static Color interpolate(Color a, Color b, double t) {
        // Keeps each mixed channel between its two ends, so fromRGB's mask never wraps it. Halfway
        // from 0 to 255 is 127.5, rounded to 128.
        t = std::clamp(t, 0.0, 1.0);
        auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
        return fromRGB(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                       mix(a.alpha(), b.alpha()));
    }

    constexpr bool operator==(const Color&) const = default;

    static constexpr std::uint32_t WHITE = 0xFFFFFFFF;
    static constexpr std::uint32_t BLACK = 0xFF000000;
    static constexpr std::uint32_t TRANSPARENT = 0x00000000;
    static constexpr std::uint32_t RED = 0xFFFF0000;
    static constexpr std::uint32_t GREEN = 0xFF008000;
    static constexpr std::uint32_t BLUE = 0xFF0000FF;
    static constexpr std::uint32_t YELLOW = 0xFFFFFF00;
    static constexpr std::uint32_t CYAN = 0xFF00FFFF;
    static constexpr std::uint32_t MAGENTA = 0xFFFF00FF;
    static constexpr std::uint32_t GRAY = 0xFF808080;
    static constexpr std::uint32_t PURPLE = 0xFF800080;
    static constexpr std::uint32_t PINK = 0xFFFFC0CB;
    static constexpr std::uint32_t ORANGE = 0xFFFFA500;
    static constexpr std::uint32_t LIME = 0xFF00FF00;
};

}  // namespace flx
