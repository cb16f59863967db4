#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flx {

// The number semantics of the game's original language, one helper each, so that texts and
// integer results come out the same. Int is 32-bit throughout.
namespace Haxe {

// "/" on numbers always divides as floats, also between two ints.
inline double div(double a, double b) { return a / b; }

// Float to Int: saturates at the 32-bit range, NaN gives 0.
int saturate(double value);

// Std.int: truncation toward zero.
int toInt(double value);

// Math.round: floor(x + 0.5), so halves go up (-1.5 gives -1).
int round(double value);

// Math.floor and Math.ceil, which give Ints.
int floor(double value);
int ceil(double value);

// Std.string of a number: at most 15 significant digits, no trailing zeros, a whole value
// without a fraction ("2", "1.5", "1e+21", "1e-07"), "NaN", "Infinity", "-Infinity".
std::string string(double value);

// Std.parseInt: leading blanks (codes 9-13 and 32), an optional sign, then decimal digits or
// "0x" and hexadecimal digits, up to the first other character. Nothing when no digit is read.
// Values beyond the 32-bit range saturate.
std::optional<int> parseInt(std::string_view text);

}  // namespace Haxe

}  // namespace flx
