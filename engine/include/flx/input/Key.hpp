#pragma once

#include <optional>
#include <string_view>

namespace flx {

// Key codes: the classic desktop codes (letters are their upper-case ASCII codes).
// Both Shift keys are SHIFT, both Control keys CONTROL, both Alt keys ALT.
enum class Key : int {
    ANY = -2,
    NONE = -1,
    BACKSPACE = 8,
    TAB = 9,
    ENTER = 13,
    SHIFT = 16,
    CONTROL = 17,
    ALT = 18,
    CAPSLOCK = 20,
    ESCAPE = 27,
    SPACE = 32,
    PAGEUP = 33,
    PAGEDOWN = 34,
    END = 35,
    HOME = 36,
    LEFT = 37,
    UP = 38,
    RIGHT = 39,
    DOWN = 40,
    INSERT = 45,
    DELETE = 46,
    ZERO = 48, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    NUMPADZERO = 96, NUMPADONE, NUMPADTWO, NUMPADTHREE, NUMPADFOUR, NUMPADFIVE, NUMPADSIX,
    NUMPADSEVEN, NUMPADEIGHT, NUMPADNINE,
    NUMPADMULTIPLY = 106,
    NUMPADPLUS = 107,
    NUMPADMINUS = 109,
    NUMPADPERIOD = 110,
    NUMPADSLASH = 111,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    SEMICOLON = 186,
    PLUS = 187,
    COMMA = 188,
    MINUS = 189,
    PERIOD = 190,
    SLASH = 191,
    GRAVEACCENT = 192,
    LBRACKET = 219,
    BACKSLASH = 220,
    RBRACKET = 221,
    QUOTE = 222,
    PRINTSCREEN = 301,
};

// One more than the highest key code.
inline constexpr int KEY_CODE_COUNT = 302;

// The key's name as displayed ("Z", "ENTER", "NUMPADZERO"); none for a code without one.
std::optional<std::string_view> keyName(int code);

}  // namespace flx
