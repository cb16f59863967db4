#pragma once

#include "flx/input/GamepadInputID.hpp"
#include "flx/input/Key.hpp"

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;
struct _SDL_GameController;

namespace flx {

class Gamepads;
class Keys;
class Mouse;

// Turns SDL's keyboard, mouse and game-controller events into calls on the input devices.
// Game controllers present at the start are opened at once, later ones when SDL reports them
// added; each leaves the gamepads and is closed when removed or at the end.
class InputEvents {
public:
    InputEvents(Keys& keys, Gamepads& gamepads, Mouse& mouse);
    ~InputEvents();
    InputEvents(const InputEvents&) = delete;
    InputEvents& operator=(const InputEvents&) = delete;

    // Returns whether the event was one of the input events above.
    bool handle(const SDL_Event& event);
    // Shows or hides the system cursor as the mouse's visible flag says.
    void applyCursor();

    static std::optional<Key> keyFromKeycode(std::int32_t keycode);
    static std::optional<GamepadInputID> inputFromControllerButton(int button);

private:
    void addController(int deviceIndex);
    void removeController(std::int32_t instance);

    Keys& keys_;
    Gamepads& gamepads_;
    Mouse& mouse_;
    std::map<std::int32_t, _SDL_GameController*> controllers_;
    std::optional<bool> cursorShown_;
};

}  // namespace flx
