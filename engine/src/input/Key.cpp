/*
 * Looks up the text name of a keyboard key from its numeric code. The lookup walks one constant
 * table from the top and compares each entry's enum value with the code. Nothing is allocated or
 * changed, so it can be called at any time.
 */
#include "flx/input/Key.hpp"

#include <utility>

namespace flx {

namespace {

// Each row spells the enumerator exactly, so the text matches the name used in code. A key added
// to the enum needs a row here too, or keyName finds nothing for it. The views point at string
// literals and outlive every caller.
constexpr std::pair<Key, std::string_view> NAMES[] = {
    {Key::ANY, "ANY"}, {Key::NONE, "NONE"},
    {Key::BACKSPACE, "BACKSPACE"}, {Key::TAB, "TAB"}, {Key::ENTER, "ENTER"}, {Key::SHIFT, "SHIFT"},
    {Key::CONTROL, "CONTROL"}, {Key::ALT, "ALT"}, {Key::CAPSLOCK, "CAPSLOCK"},
    {Key::ESCAPE, "ESCAPE"}, {Key::SPACE, "SPACE"}, {Key::PAGEUP, "PAGEUP"},
    {Key::PAGEDOWN, "PAGEDOWN"}, {Key::END, "END"}, {Key::HOME, "HOME"}, {Key::LEFT, "LEFT"},
    {Key::UP, "UP"}, {Key::RIGHT, "RIGHT"}, {Key::DOWN, "DOWN"}, {Key::INSERT, "INSERT"},
    {Key::DELETE, "DELETE"},
    {Key::ZERO, "ZERO"}, {Key::ONE, "ONE"}, {Key::TWO, "TWO"}, {Key::THREE, "THREE"},
    {Key::FOUR, "FOUR"}, {Key::FIVE, "FIVE"}, {Key::SIX, "SIX"}, {Key::SEVEN, "SEVEN"},
    {Key::EIGHT, "EIGHT"}, {Key::NINE, "NINE"},
    {Key::A, "A"}, {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::E, "E"}, {Key::F, "F"},
    {Key::G, "G"}, {Key::H, "H"}, {Key::I, "I"}, {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"},
    {Key::M, "M"}, {Key::N, "N"}, {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"},
    {Key::S, "S"}, {Key::T, "T"}, {Key::U, "U"}, {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"},
    {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::NUMPADZERO, "NUMPADZERO"}, {Key::NUMPADONE, "NUMPADONE"},
    {Key::NUMPADTWO, "NUMPADTWO"}, {Key::NUMPADTHREE, "NUMPADTHREE"},
    {Key::NUMPADFOUR, "NUMPADFOUR"}, {Key::NUMPADFIVE, "NUMPADFIVE"},
    {Key::NUMPADSIX, "NUMPADSIX"}, {Key::NUMPADSEVEN, "NUMPADSEVEN"},
    {Key::NUMPADEIGHT, "NUMPADEIGHT"}, {Key::NUMPADNINE, "NUMPADNINE"},
    {Key::NUMPADMULTIPLY, "NUMPADMULTIPLY"}, {Key::NUMPADPLUS, "NUMPADPLUS"},
    {Key::NUMPADMINUS, "NUMPADMINUS"}, {Key::NUMPADPERIOD, "NUMPADPERIOD"},
    {Key::NUMPADSLASH, "NUMPADSLASH"},
    {Key::F1, "F1"}, {Key::F2, "F2"}, {Key::F3, "F3"}, {Key::F4, "F4"}, {Key::F5, "F5"},
    {Key::F6, "F6"}, {Key::F7, "F7"}, {Key::F8, "F8"}, {Key::F9, "F9"}, {Key::F10, "F10"},
    {Key::F11, "F11"}, {Key::F12, "F12"},
    {Key::SEMICOLON, "SEMICOLON"}, {Key::PLUS, "PLUS"}, {Key::COMMA, "COMMA"},
    {Key::MINUS, "MINUS"}, {Key::PERIOD, "PERIOD"}, {Key::SLASH, "SLASH"},
    {Key::GRAVEACCENT, "GRAVEACCENT"}, {Key::LBRACKET, "LBRACKET"},
    {Key::BACKSLASH, "BACKSLASH"}, {Key::RBRACKET, "RBRACKET"}, {Key::QUOTE, "QUOTE"},
    {Key::PRINTSCREEN, "PRINTSCREEN"},
};

}  // namespace

// Takes a plain int, so codes that match no enumerator are allowed and give nullopt. NONE is
// different: it has a row, so its code returns the text "NONE".
std::optional<std::string_view> keyName(int code) {
    for (const auto& [key, name] : NAMES)
        if (static_cast<int>(key) == code) return name;
    return std::nullopt;
}

}  // namespace flx
