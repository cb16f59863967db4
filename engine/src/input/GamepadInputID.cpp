/*
 * Looks up the text name of a gamepad input from its numeric id by scanning a constant table.
 */
#include "flx/input/GamepadInputID.hpp"

#include <utility>

namespace flx {

namespace {

// The names are string literals, so a returned view stays valid for the whole run. An input
// without a row here has no name.
constexpr std::pair<GamepadInputID, std::string_view> NAMES[] = {
    {GamepadInputID::ANY, "ANY"},
    {GamepadInputID::NONE, "NONE"},
    {GamepadInputID::A, "A"},
    {GamepadInputID::B, "B"},
    {GamepadInputID::X, "X"},
    {GamepadInputID::Y, "Y"},
    {GamepadInputID::LEFT_SHOULDER, "LEFT_SHOULDER"},
    {GamepadInputID::RIGHT_SHOULDER, "RIGHT_SHOULDER"},
    {GamepadInputID::BACK, "BACK"},
    {GamepadInputID::START, "START"},
    {GamepadInputID::LEFT_STICK_CLICK, "LEFT_STICK_CLICK"},
    {GamepadInputID::RIGHT_STICK_CLICK, "RIGHT_STICK_CLICK"},
    {GamepadInputID::GUIDE, "GUIDE"},
    {GamepadInputID::DPAD_UP, "DPAD_UP"},
    {GamepadInputID::DPAD_DOWN, "DPAD_DOWN"},
    {GamepadInputID::DPAD_LEFT, "DPAD_LEFT"},
    {GamepadInputID::DPAD_RIGHT, "DPAD_RIGHT"},
    {GamepadInputID::LEFT_STICK_DIGITAL_UP, "LEFT_STICK_DIGITAL_UP"},
    {GamepadInputID::LEFT_STICK_DIGITAL_RIGHT, "LEFT_STICK_DIGITAL_RIGHT"},
    {GamepadInputID::LEFT_STICK_DIGITAL_DOWN, "LEFT_STICK_DIGITAL_DOWN"},
    {GamepadInputID::LEFT_STICK_DIGITAL_LEFT, "LEFT_STICK_DIGITAL_LEFT"},
};

}  // namespace

// Takes a plain int, so ids outside the enum can be passed and give nullopt. That differs from
// NONE, which has a row and returns its own name.
std::optional<std::string_view> gamepadInputName(int id) {
    for (const auto& [input, name] : NAMES)
        if (static_cast<int>(input) == id) return name;
    return std::nullopt;
}

}  // namespace flx
