/*
 * Translates SDL events into calls on the game's keys, mouse, gamepads and text field. The owner
 * passes each event to handle, which maps SDL codes to the engine's own through two lookup
 * functions and drops those without a counterpart. Open controllers are kept in controllers_ by
 * SDL instance id, the same id Gamepads is given, so both must change together. Text input and the
 * cursor run the other way: changes in engine state are passed on to SDL.
 */
#include "flx/platform/InputEvents.hpp"

#include "flx/input/Gamepads.hpp"
#include "flx/input/Keys.hpp"
#include "flx/input/Mouse.hpp"
#include "flx/input/TextInput.hpp"
#include "flx/platform/Trace.hpp"

#include <SDL.h>

#include <algorithm>

namespace flx {

namespace {

// Does nothing while SDL's video part is not running, so the engine may switch its text input on
// or off without a window.
void switchTextInput(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace

// Keeps references to the three devices, which must outlive this object, since the destructor
// still calls gamepads_.
InputEvents::InputEvents(Keys& keys, Gamepads& gamepads, Mouse& mouse)
    : keys_(keys), gamepads_(gamepads), mouse_(mouse) {
    // SDL starts with its text input on; it follows ours from here.
    switchTextInput(TextInput::active());
    // There is a single static hook, so a second live InputEvents would replace it, and the first
    // one destroyed would clear it for both.
    TextInput::onActiveChanged = switchTextInput;
    // SDL announced the pads plugged in before the game began while nobody listened (the loading
    // screen drains the queue), and the first screen looks for them before the first poll.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    // These are device indices, which shift as pads come and go; addController trades them for
    // stable instance ids. Joysticks for which SDL has no controller mapping are passed over.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index)) addController(index);
    }
}

// Clears the hook, then reports every pad as gone before closing its handle, so gamepads_ keeps no
// pad that has no open controller behind it.
InputEvents::~InputEvents() {
    TextInput::onActiveChanged = nullptr;
    for (auto& [instance, controller] : controllers_) {
        gamepads_.disconnect(instance);
        SDL_GameControllerClose(controller);
    }
}

// Works on keycodes, the symbols of the current keyboard layout, not on physical positions. Empty
// for a key the game has no name for.
std::optional<Key> InputEvents::keyFromKeycode(std::int32_t keycode) {
    // Relies on Key listing its letters in a row, like SDL: SDLK_c is 2 past SDLK_a, so it gives
    // the value 2 past Key::A. The digits, function keys and keypad below rest on the same rule,
    // so inserting a value inside such a run of Key would shift the results.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::ZERO) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
    // SDL numbers keypad 0 after keypad 9, so it falls outside this range and has its own case
    // below.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::NUMPADONE) + (keycode - SDLK_KP_1));
    switch (keycode) {
        case SDLK_BACKSPACE: return Key::BACKSPACE;
        case SDLK_TAB: return Key::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT: return Key::ALT;
        case SDLK_CAPSLOCK: return Key::CAPSLOCK;
        case SDLK_ESCAPE: return Key::ESCAPE;
        case SDLK_SPACE: return Key::SPACE;
        case SDLK_PAGEUP: return Key::PAGEUP;
        case SDLK_PAGEDOWN: return Key::PAGEDOWN;
        case SDLK_END: return Key::END;
        case SDLK_HOME: return Key::HOME;
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_UP: return Key::UP;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_DOWN: return Key::DOWN;
        case SDLK_INSERT: return Key::INSERT;
        case SDLK_DELETE: return Key::DELETE;
        case SDLK_KP_0: return Key::NUMPADZERO;
        case SDLK_KP_MULTIPLY: return Key::NUMPADMULTIPLY;
        case SDLK_KP_PLUS: return Key::NUMPADPLUS;
        case SDLK_KP_MINUS: return Key::NUMPADMINUS;
        case SDLK_KP_PERIOD: return Key::NUMPADPERIOD;
        case SDLK_KP_DIVIDE: return Key::NUMPADSLASH;
        case SDLK_SEMICOLON: return Key::SEMICOLON;
        // Both symbols give PLUS, which covers layouts where the key reports '=' as well as those
        // with a plain '+' key.
        case SDLK_EQUALS:
        case SDLK_PLUS: return Key::PLUS;
        case SDLK_COMMA: return Key::COMMA;
        case SDLK_MINUS: return Key::MINUS;
        case SDLK_PERIOD: return Key::PERIOD;
        case SDLK_SLASH: return Key::SLASH;
        case SDLK_BACKQUOTE: return Key::GRAVEACCENT;
        case SDLK_LEFTBRACKET: return Key::LBRACKET;
        case SDLK_BACKSLASH: return Key::BACKSLASH;
        case SDLK_RIGHTBRACKET: return Key::RBRACKET;
        case SDLK_QUOTE: return Key::QUOTE;
        case SDLK_PRINTSCREEN: return Key::PRINTSCREEN;
        default: return std::nullopt;
    }
}

// SDL reports the triggers as axes, so they have no case here. Buttons without a counterpart give
// an empty result.
std::optional<GamepadInputID> InputEvents::inputFromControllerButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadInputID::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadInputID::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadInputID::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadInputID::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadInputID::BACK;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadInputID::GUIDE;
        case SDL_CONTROLLER_BUTTON_START: return GamepadInputID::START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadInputID::LEFT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadInputID::RIGHT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadInputID::LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadInputID::RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadInputID::DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadInputID::DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadInputID::DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadInputID::DPAD_RIGHT;
        default: return std::nullopt;
    }
}

// Opens the pad at a device index and registers it under its instance id. A pad that cannot be
// opened is traced and skipped, leaving the others usable.
void InputEvents::addController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        FLX_TRACE("Could not open gamepad {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening an open controller again returns the same handle with a higher use count, so the
    // extra close only takes that count back; without it the final close would not release the
    // device.
    if (controllers_.count(instance)) {
        // SDL reports a device present at start-up once more; keep the first handle.
        SDL_GameControllerClose(controller);
        return;
    }
    controllers_[instance] = controller;
    gamepads_.connect(instance);
}

// Takes an instance id, not a device index. An unknown id is ignored, as for a pad that failed to
// open.
void InputEvents::removeController(std::int32_t instance) {
    auto it = controllers_.find(instance);
    if (it == controllers_.end()) return;
    // The entry is erased last, because the handle to close is read from it.
    gamepads_.disconnect(instance);
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

// Returns true for each event type dealt with here, even if the particular key or button is
// ignored, and false for other types, so the caller can tell which events are left to it.
bool InputEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = keyFromKeycode(event.key.keysym.sym);
            if (!key) return true;
            // Editing keys repeat for the text field; the game's keys never do.
            if (event.type == SDL_KEYDOWN) TextInput::editKey(*key);
            // SDL marks only key-downs as repeats, so a release always gets past this line.
            if (event.key.repeat) return true;
            if (event.type == SDL_KEYDOWN) keys_.press(*key);
            else keys_.release(*key);
            return true;
        }
        // Typed characters arrive here, already shaped by layout and input method, apart from the
        // key events; one key press can therefore reach both keys_ and the text field.
        case SDL_TEXTINPUT:
            TextInput::type(event.text.text);
            return true;
        case SDL_MOUSEMOTION:
            mouse_.move(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Moves first, so the click counts at the event's own position even if no motion event
            // came before it. Buttons other than the left one have just this effect.
            mouse_.move(event.button.x, event.button.y);
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            if (event.type == SDL_MOUSEBUTTONDOWN) mouse_.buttonDown();
            else mouse_.buttonUp();
            return true;
        case SDL_MOUSEWHEEL:
            // With flipped scrolling SDL reports the opposite sign; negating it makes a flipped -1
            // count as 1, as on other systems.
            mouse_.scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                          : event.wheel.y);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event 'which' is a device index, while for the removal below it is an
            // instance id; the two must not be swapped.
            addController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            removeController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto input = inputFromControllerButton(event.cbutton.button);
            if (!input) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN)
                gamepads_.buttonDown(event.cbutton.which, *input);
            else
                gamepads_.buttonUp(event.cbutton.which, *input);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // The axis runs from -32768 to 32767, so its lowest value would give slightly less
            // than -1 and is clamped. 16384 gives about 0.5.
            double value = std::clamp(event.caxis.value / 32767.0, -1.0, 1.0);
            // Only the left stick is passed on; other axes are taken without effect.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                gamepads_.leftStickX(event.caxis.which, value);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                gamepads_.leftStickY(event.caxis.which, value);
            return true;
        }
        default:
            return false;
    }
}

// Calls SDL only when the wanted state differs from the last one applied. A cursor changed
// directly through SDL would go unnoticed here.
void InputEvents::applyCursor() {
    if (cursorShown_ == mouse_.visible) return;
    SDL_ShowCursor(mouse_.visible ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = mouse_.visible;
}

}  // namespace flx
