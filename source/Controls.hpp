#pragma once

#include "Control.hpp"
#include "Device.hpp"
#include "KeyboardScheme.hpp"

#include "flx/core/Ref.hpp"
#include "flx/input/ActionDigital.hpp"
#include "flx/input/ActionInput.hpp"
#include "flx/input/ActionSet.hpp"
#include "flx/input/GamepadInputID.hpp"
#include "flx/input/InputState.hpp"
#include "flx/input/Key.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One player's seventeen actions over keyboard keys and gamepad buttons, with the keyboard
// scheme applied last and the gamepads bound.
class Controls : public flx::ActionSet {
public:
    using Action = flx::Ref<flx::ActionDigital>;
    using ButtonMap = std::map<Control, std::vector<flx::GamepadInputID>>;

    explicit Controls(const std::string& name, KeyboardScheme scheme = {KeyboardScheme::None});

    const Action _up, _left, _right, _down;
    const Action _upP, _leftP, _rightP, _downP;
    const Action _upR, _leftR, _rightR, _downR;
    const Action _accept, _back, _pause, _reset, _cheat;
    std::map<std::string, Action> byName;
    std::vector<int> gamepadsAdded;
    KeyboardScheme keyboardScheme;

    bool UP() const { return _up->check(); }
    bool LEFT() const { return _left->check(); }
    bool RIGHT() const { return _right->check(); }
    bool DOWN() const { return _down->check(); }
    bool UP_P() const { return _upP->check(); }
    bool LEFT_P() const { return _leftP->check(); }
    bool RIGHT_P() const { return _rightP->check(); }
    bool DOWN_P() const { return _downP->check(); }
    bool UP_R() const { return _upR->check(); }
    bool LEFT_R() const { return _leftR->check(); }
    bool RIGHT_R() const { return _rightR->check(); }
    bool DOWN_R() const { return _downR->check(); }
    bool ACCEPT() const { return _accept->check(); }
    bool BACK() const { return _back->check(); }
    bool PAUSE() const { return _pause->check(); }
    bool RESET() const { return _reset->check(); }
    bool CHEAT() const { return _cheat->check(); }
    // False for a name that is not one of the seventeen.
    bool checkByName(const std::string& name) const;

    // With reset, the keyboard inputs go first (gamepad inputs stay).
    void setKeyboardScheme(KeyboardScheme scheme, bool reset = true);
    void bindKeys(Control control, const std::vector<flx::Key>& keys);
    void unbindKeys(Control control, const std::vector<flx::Key>& keys);
    void bindButtons(Control control, int gamepadID, const std::vector<flx::GamepadInputID>& buttons);
    void unbindButtons(Control control, int gamepadID,
                       const std::vector<flx::GamepadInputID>& buttons);
    void addGamepad(int gamepadID, const ButtonMap& buttonMap);
    void addGamepadLiteral(int gamepadID, const ButtonMap& buttonMap);
    void addDefaultGamepad(int gamepadID);
    void removeKeyboard();
    // -1 removes the inputs of every gamepad.
    void removeGamepad(int gamepadID = flx::ActionInput::ANY_GAMEPAD);
    void removeDevice(Device device);
    // A key code with Keys, a button id with Gamepad. Removal comes before addition.
    void replaceBinding(Control control, Device device, std::optional<int> toAdd = std::nullopt,
                        std::optional<int> toRemove = std::nullopt);
    // Shares the other set's very input objects; with a device, only that device's.
    void copyFrom(const Controls& other, std::optional<Device> device = std::nullopt);
    void copyTo(Controls& other, std::optional<Device> device = std::nullopt) const;
    void mergeKeyboardScheme(KeyboardScheme scheme);

    void forEachBound(Control control,
                      const std::function<void(const Action&, flx::InputState)>& func) const;
    // The held action of a direction, the one action of any other control.
    const Action& getActionFromControl(Control control) const;
    std::vector<int> getInputsFor(Control control, Device device, std::vector<int> list = {}) const;
    // "[" + key name + "]" or "(" + button name + ")" of the action's first input; empty for an
    // action without inputs.
    static std::string getDialogueName(const Action& action);
    // The same for the control named by the token in capitals ("accept" names ACCEPT).
    std::string getDialogueNameFromToken(const std::string& token) const;

    static void addKeys(const Action& action, const std::vector<flx::Key>& keys,
                        flx::InputState state);
    static void addButtons(const Action& action, const std::vector<flx::GamepadInputID>& buttons,
                           flx::InputState state, int gamepadID);
    static void removeKeys(const Action& action, const std::vector<flx::Key>& keys);
    static void removeButtons(const Action& action, int gamepadID,
                              const std::vector<flx::GamepadInputID>& buttons);
    static bool isDevice(const flx::ActionInput& input, Device device);
    static bool isGamepad(const flx::ActionInput& input, int gamepadID);
};
