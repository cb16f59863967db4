/*
 * Pins down how numbers are printed, parsed and turned into ints, with tables of inputs and exact
 * results. The odd inputs matter most: NaN, infinities, halves, values beyond the int range and
 * text that holds no number.
 */
#include "flx/util/Haxe.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Haxe, NumbersPrintInTheirShortestForm) {
    struct Case {
        double value;
        const char* text;
    };
    // At most fifteen significant digits are kept, which hides the error in 0.1 + 0.2. A whole
    // number of fifteen digits still prints in full, while 1e15 switches to an exponent.
    const Case cases[] = {
        {2, "2"},
        {1.5, "1.5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {93.25, "93.25"},
        {1.0 / 3, "0.333333333333333"},
        {166.66666666666666, "166.666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1e+15"},
        {1e21, "1e+21"},
        {0.0001, "0.0001"},
        {1e-7, "1e-07"},
        {-2147483648.0, "-2147483648"},
        {notANumber, "NaN"},
        {infinity, "Infinity"},
        {-infinity, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(flx::Haxe::string(c.value), c.text) << c.text;
}

TEST(Haxe, ParseIntReadsUpToTheFirstNonDigit) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Leading blanks and one sign are accepted, and the hex prefix works in either case. Text
    // without a digit gives no value, but a bare "0x" gives 0 because its zero counts. Values out
    // of range stop at the int limits.
    const Case cases[] = {
        {"42", 42},
        {"  \t\n-17", -17},
        {"+8", 8},
        {"12abc", 12},
        {"3.9", 3},
        {"0x1F", 31},
        {"0XfF", 255},
        {"-0x10", -16},
        {"0x", 0},
        {"007", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"x1", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(flx::Haxe::parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Haxe, IntConversionsTruncateRoundAndSaturate) {
    struct Case {
        double value;
        int toInt;
        int round;
        int floor;
        int ceil;
    };
    // Halves round up and not away from zero: -2.5 + 0.5 is -2, so round gives -2. toInt cuts
    // towards zero where floor goes down, as -0.7 shows with 0 and -1.
    const Case cases[] = {
        {2.5, 2, 3, 2, 3},
        {-2.5, -2, -2, -3, -2},
        {-1.5, -1, -1, -2, -1},
        {0.49999999999999994, 0, 1, 0, 1},  // the sum rounds up to 1, and so does Math.round
        {-0.7, 0, -1, -1, 0},
        {3e9, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-3e9, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {infinity, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-infinity, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {notANumber, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(flx::Haxe::toInt(c.value), c.toInt);
        EXPECT_EQ(flx::Haxe::round(c.value), c.round);
        EXPECT_EQ(flx::Haxe::floor(c.value), c.floor);
        EXPECT_EQ(flx::Haxe::ceil(c.value), c.ceil);
    }
    // Two ints divide as doubles, so the half is not lost.
    EXPECT_EQ(flx::Haxe::div(7, 2), 3.5);
}
