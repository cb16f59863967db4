#pragma once

#include <optional>
#include <string_view>

namespace flx {

// Gamepad buttons, and the left stick read as four digital directions.
enum class GamepadInputID : int {
    ANY = -2,
    NONE = -1,
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    LEFT_SHOULDER = 4,
    RIGHT_SHOULDER = 5,
    BACK = 6,
    START = 7,
    LEFT_STICK_CLICK = 8,
    RIGHT_STICK_CLICK = 9,
    GUIDE = 10,
    DPAD_UP = 11,
    DPAD_DOWN = 12,
    DPAD_LEFT = 13,
    DPAD_RIGHT = 14,
    LEFT_STICK_DIGITAL_UP = 34,
    LEFT_STICK_DIGITAL_RIGHT = 35,
    LEFT_STICK_DIGITAL_DOWN = 36,
    LEFT_STICK_DIGITAL_LEFT = 37,
};

inline constexpr int GAMEPAD_INPUT_COUNT = 38;

// The button's name as displayed ("A", "START", "DPAD_UP"); none for an id without one.
std::optional<std::string_view> gamepadInputName(int id);

}  // namespace flx
