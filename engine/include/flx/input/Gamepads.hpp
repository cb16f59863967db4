#pragma once

#include "flx/core/Ref.hpp"
#include "flx/input/Gamepad.hpp"

#include <cstdint>
#include <vector>

namespace flx {

// The connected gamepads. Each device gets the lowest id that is free when it connects, so the
// active count and the ids agree: with n gamepads connected from the start they are 0 to n - 1.
// Devices are named by the platform's own device key (SDL's joystick instance id).
class Gamepads {
public:
    // Returns the gamepad; a device already connected keeps its gamepad.
    Ref<Gamepad> connect(std::int32_t device);
    void disconnect(std::int32_t device);

    void buttonDown(std::int32_t device, GamepadInputID input);
    void buttonUp(std::int32_t device, GamepadInputID input);
    // Left stick axes from -1 to 1; y grows downwards.
    void leftStickX(std::int32_t device, double value);
    void leftStickY(std::int32_t device, double value);

    void update();
    void reset();

    int numActiveGamepads() const { return static_cast<int>(pads_.size()); }
    // None when no connected gamepad has the id.
    Ref<Gamepad> getByID(int id) const;
    // The ids of the connected gamepads, lowest first.
    std::vector<int> getActiveGamepadIDs() const;
    // Whether any connected gamepad has the button in the state.
    bool anyCheckStatus(GamepadInputID input, InputState state) const;
    // The gamepad that last had a button or direction go down, while it stays connected.
    Ref<Gamepad> lastActive() const { return lastActive_; }

private:
    struct Connected {
        std::int32_t device;
        Ref<Gamepad> pad;
    };
    Gamepad* find(std::int32_t device) const;
    void noteActive(std::int32_t device);

    std::vector<Connected> pads_;
    Ref<Gamepad> lastActive_;
};

}  // namespace flx
