/*
 * Converts doubles to ints and text, and text to ints, with fixed results for the odd cases. The
 * int conversions and parseInt pass their result through saturate, so NaN becomes 0 and values out
 * of range stop at INT_MIN or INT_MAX.
 */
#include "flx/util/Haxe.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace flx::Haxe {

int saturate(double value) {
    // NaN fails both comparisons below, and casting it or an out-of-range double to int is
    // undefined, so the checks must precede the cast.
    if (std::isnan(value)) return 0;
    if (value <= double(INT_MIN)) return INT_MIN;
    if (value >= double(INT_MAX)) return INT_MAX;
    return int(value);
}

int toInt(double value) { return saturate(std::trunc(value)); }

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
int round(double value) { return saturate(std::floor(value + 0.5)); }

int floor(double value) { return saturate(std::floor(value)); }

int ceil(double value) { return saturate(std::ceil(value)); }

std::string string(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::optional<int> parseInt(std::string_view text) {
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    std::size_t digits = 0;
    // The sign is already consumed, so "-0x1F" gives -31. At the end of the text substr returns an
    // empty view.
    if (text.substr(i, 2) == "0x" || text.substr(i, 2) == "0X") {
        // The "0" of the prefix is a digit already: "0x" alone reads as 0.
        base = 16;
        digits = 1;
        i += 2;
    }
    auto digit = [base](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Past 2^32 the result saturates anyway, so the magnitude stops growing there.
    constexpr std::int64_t cap = std::int64_t(1) << 32;
    std::int64_t magnitude = 0;
    // Reading stops at the first character that is no digit: "12px" gives 12, while "px" gives
    // nothing.
    for (; i < text.size() && digit(text[i]) >= 0; ++i, ++digits) {
        magnitude = std::min(cap, magnitude * base + digit(text[i]));
    }
    if (digits == 0) return std::nullopt;
    return saturate(double(negative ? -magnitude : magnitude));
}

}  // namespace flx::Haxe
