/*
 * Turns keys and gamepad buttons into a player's named actions. Binding and unbinding go through
 * forEachBound, which spreads a control over its actions with the input state each one waits for;
 * the add and remove helpers then edit the inputs of those actions. Whole-device removal and
 * copying walk the actions directly instead. The inputs held by the actions are the real bindings,
 * while keyboardScheme and gamepadsAdded only record what was set up, so code that changes one has
 * to keep the other in step.
 */
#include "Controls.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using flx::GamepadInputID;
using flx::InputState;
using flx::Key;
using Action = Controls::Action;

using KeyTable = std::vector<std::pair<Control, std::vector<Key>>>;

// Each scheme's keys, bound control by control in this order.
const KeyTable& keysOf(KeyboardScheme scheme) {
    // Returned for None and Custom, so setting either scheme binds no keys. The tables are static
    // because callers get a reference to them.
    static const KeyTable none;
    // A key may serve several controls: here ENTER is both ACCEPT and PAUSE, and ESCAPE both BACK
    // and PAUSE. A control left out of a table, as CHEAT is, gets no key from that scheme.
    static const KeyTable solo = {
        {Control::UP, {Key::J, Key::UP}},
        {Control::DOWN, {Key::F, Key::DOWN}},
        {Control::LEFT, {Key::D, Key::LEFT}},
        {Control::RIGHT, {Key::K, Key::RIGHT}},
        {Control::ACCEPT, {Key::Z, Key::SPACE, Key::ENTER}},
        {Control::BACK, {Key::BACKSPACE, Key::ESCAPE}},
        {Control::PAUSE, {Key::P, Key::ENTER, Key::ESCAPE}},
        {Control::RESET, {Key::R}},
    };
    static const KeyTable duoFirst = {
        {Control::UP, {Key::W, Key::UP}},
        {Control::DOWN, {Key::S, Key::DOWN}},
        {Control::LEFT, {Key::A, Key::LEFT}},
        {Control::RIGHT, {Key::D, Key::RIGHT}},
        {Control::ACCEPT, {Key::G, Key::Z, Key::SPACE, Key::ENTER}},
        {Control::BACK, {Key::BACKSPACE, Key::ESCAPE}},
        {Control::RESET, {Key::R}},
    };
    static const KeyTable duoSecond = {
        {Control::UP, {Key::UP}},
        {Control::DOWN, {Key::DOWN}},
        {Control::LEFT, {Key::LEFT}},
        {Control::RIGHT, {Key::RIGHT}},
        {Control::ACCEPT, {Key::O}},
        {Control::BACK, {Key::P}},
        {Control::PAUSE, {Key::ENTER}},
        {Control::RESET, {Key::BACKSPACE}},
    };
    switch (scheme.kind) {
    case KeyboardScheme::Solo:
        return solo;
    case KeyboardScheme::Duo:
        return scheme.first ? duoFirst : duoSecond;
    case KeyboardScheme::None:
    case KeyboardScheme::Custom:
        break;
    }
    return none;
}

const Controls::ButtonMap& defaultButtons() {
    // Bound through the same path as keys, so a direction's two inputs end up as six: the D-pad
    // and the stick, each on the held, pressed and released actions.
    static const Controls::ButtonMap map = {
        {Control::ACCEPT, {GamepadInputID::A}},
        {Control::BACK, {GamepadInputID::B}},
        {Control::UP, {GamepadInputID::DPAD_UP, GamepadInputID::LEFT_STICK_DIGITAL_UP}},
        {Control::DOWN, {GamepadInputID::DPAD_DOWN, GamepadInputID::LEFT_STICK_DIGITAL_DOWN}},
        {Control::LEFT, {GamepadInputID::DPAD_LEFT, GamepadInputID::LEFT_STICK_DIGITAL_LEFT}},
        {Control::RIGHT, {GamepadInputID::DPAD_RIGHT, GamepadInputID::LEFT_STICK_DIGITAL_RIGHT}},
        {Control::PAUSE, {GamepadInputID::START}},
        {Control::RESET, {GamepadInputID::Y}},
    };
    return map;
}

// From the last input to the first, so that every match goes; the inputs live on elsewhere.
template <typename Match>
void removeMatching(const Action& action, Match match) {
    auto& inputs = action->inputs;
    // Erasing moves later inputs down by one, and going backwards those have been tested already.
    // Going forwards, erasing index 1 of three would put the last input at index 1 and the next
    // step would miss it.
    for (auto i = inputs.size(); i-- > 0;) {
        if (match(*inputs[i])) inputs.erase(inputs.begin() + std::ptrdiff_t(i));
    }
}

template <typename T>
bool contains(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

Action makeAction(const char* name) { return flx::make<flx::ActionDigital>(name); }

}  // namespace

Controls::Controls(const std::string& name, KeyboardScheme scheme)
    : flx::ActionSet(name),
      _up(makeAction("up")),
      _left(makeAction("left")),
      _right(makeAction("right")),
      _down(makeAction("down")),
      _upP(makeAction("up-press")),
      _leftP(makeAction("left-press")),
      _rightP(makeAction("right-press")),
      _downP(makeAction("down-press")),
      _upR(makeAction("up-release")),
      _leftR(makeAction("left-release")),
      _rightR(makeAction("right-release")),
      _downR(makeAction("down-release")),
      _accept(makeAction("accept")),
      _back(makeAction("back")),
      _pause(makeAction("pause")),
      _reset(makeAction("reset")),
      _cheat(makeAction("cheat")) {
    for (const Action* action : {&_up, &_left, &_right, &_down, &_upP, &_leftP, &_rightP, &_downP,
                                 &_upR, &_leftR, &_rightR, &_downR, &_accept, &_back, &_pause,
                                 &_reset, &_cheat})
        add(*action);
    // Needs the add calls above to have run, since it reads the set's own list. The keys are the
    // names given to makeAction, so checkByName takes "up-press" as well as "up".
    for (const Action& action : digitalActions) byName[action->name] = action;
    // No reset is needed, as nothing is bound yet.
    setKeyboardScheme(scheme, false);
}

bool Controls::checkByName(const std::string& name) const {
    // An unknown name counts as not triggered; find also keeps the lookup from inserting an empty
    // action, as operator[] would.
    auto it = byName.find(name);
    return it != byName.end() && it->second->check();
}

void Controls::setKeyboardScheme(KeyboardScheme scheme, bool reset) {
    // Without reset the new scheme's keys are added to those already bound, yet keyboardScheme
    // then names just the new one.
    if (reset) removeKeyboard();
    keyboardScheme = scheme;
    for (const auto& [control, keys] : keysOf(scheme)) bindKeys(control, keys);
}

void Controls::bindKeys(Control control, const std::vector<Key>& keys) {
    // For a direction this runs three times: binding J to UP gives _up, _upP and _upR an input
    // each, differing only in the state they wait for.
    forEachBound(control, [&](const Action& action, InputState state) {
        addKeys(action, keys, state);
    });
}

void Controls::unbindKeys(Control control, const std::vector<Key>& keys) {
    // The state is ignored: the key goes from each of the control's actions whatever state it was
    // bound with.
    forEachBound(control, [&](const Action& action, InputState) { removeKeys(action, keys); });
}

void Controls::bindButtons(Control control, int gamepadID,
                           const std::vector<GamepadInputID>& buttons) {
    forEachBound(control, [&](const Action& action, InputState state) {
        addButtons(action, buttons, state, gamepadID);
    });
}

void Controls::unbindButtons(Control control, int gamepadID,
                             const std::vector<GamepadInputID>& buttons) {
    forEachBound(control, [&](const Action& action, InputState) {
        removeButtons(action, gamepadID, buttons);
    });
}

void Controls::addGamepad(int gamepadID, const ButtonMap& buttonMap) {
    gamepadsAdded.push_back(gamepadID);
    for (const auto& [control, buttons] : buttonMap) bindButtons(control, gamepadID, buttons);
}

void Controls::addGamepadLiteral(int gamepadID, const ButtonMap& buttonMap) {
    addGamepad(gamepadID, buttonMap);
}

void Controls::addDefaultGamepad(int gamepadID) { addGamepad(gamepadID, defaultButtons()); }

void Controls::removeKeyboard() {
    for (const Action& action : digitalActions) {
        removeMatching(action, [](const flx::ActionInput& input) {
            return input.device == flx::InputDevice::KEYBOARD;
        });
    }
}

void Controls::removeGamepad(int gamepadID) {
    for (const Action& action : digitalActions) {
        removeMatching(action,
                       [gamepadID](const flx::ActionInput& input) { return isGamepad(input, gamepadID); });
    }
    auto it = std::find(gamepadsAdded.begin(), gamepadsAdded.end(), gamepadID);
    // The inputs are removed whether or not the id was recorded, so the id may be absent here, and
    // erasing end() would be undefined.
    if (it != gamepadsAdded.end()) gamepadsAdded.erase(it);
}

void Controls::removeDevice(Device device) {
    if (device.kind == Device::Keys)
        setKeyboardScheme({KeyboardScheme::None}, true);
    else
        removeGamepad(device.id);
}

void Controls::replaceBinding(Control control, Device device, std::optional<int> toAdd,
                              std::optional<int> toRemove) {
    // Also covers two empty values. With equal ones the binding stays untouched rather than being
    // removed and added again; if the control lacked it, it is not added.
    if (toAdd == toRemove) return;
    if (device.kind == Device::Keys) {
        // Either half may be missing: only toRemove clears a binding, only toAdd adds one beside
        // the others. Removal comes first, so the new input is never among those searched.
        if (toRemove) unbindKeys(control, {Key(*toRemove)});
        if (toAdd) bindKeys(control, {Key(*toAdd)});
    } else {
        if (toRemove) unbindButtons(control, device.id, {GamepadInputID(*toRemove)});
        if (toAdd) bindButtons(control, device.id, {GamepadInputID(*toAdd)});
    }
}

void Controls::copyFrom(const Controls& other, std::optional<Device> device) {
    for (const auto& [name, action] : other.byName) {
        // at() throws on a missing name; it relies on both objects having the same action names,
        // which the constructor sets up.
        const Action& mine = byName.at(name);
        for (const auto& input : action->inputs) {
            // Without a device every input is taken over. Inputs already in this object stay, so
            // copying merges rather than replaces.
            if (!device || isDevice(*input, *device)) mine->add(input);
        }
    }
    if (!device) {
        for (int id : other.gamepadsAdded) {
            if (!contains(gamepadsAdded, id)) gamepadsAdded.push_back(id);
        }
        // The keyboard inputs themselves were copied above; this only brings the recorded scheme
        // into line.
        mergeKeyboardScheme(other.keyboardScheme);
    } else if (device->kind == Device::Keys) {
        mergeKeyboardScheme(other.keyboardScheme);
    } else {
        gamepadsAdded.push_back(device->id);
    }
}

void Controls::copyTo(Controls& other, std::optional<Device> device) const {
    other.copyFrom(*this, device);
}

void Controls::mergeKeyboardScheme(KeyboardScheme scheme) {
    // A source without a scheme leaves the record alone. Otherwise None takes on the incoming
    // scheme, and any scheme already present becomes Custom, which marks a mixture that no key
    // table describes.
    if (scheme.kind == KeyboardScheme::None) return;
    if (keyboardScheme.kind == KeyboardScheme::None)
        keyboardScheme = scheme;
    else
        keyboardScheme = {KeyboardScheme::Custom};
}

void Controls::forEachBound(Control control,
                            const std::function<void(const Action&, InputState)>& func) const {
    // Calls func for the three actions of a direction, each with its own state. The pairing
    // matters: _upP bound as PRESSED would fire for as long as the key is held.
    auto direction = [&](const Action& held, const Action& pressed, const Action& released) {
        func(held, InputState::PRESSED);
        func(pressed, InputState::JUST_PRESSED);
        func(released, InputState::JUST_RELEASED);
    };
    switch (control) {
    case Control::UP:
        return direction(_up, _upP, _upR);
    case Control::LEFT:
        return direction(_left, _leftP, _leftR);
    case Control::RIGHT:
        return direction(_right, _rightP, _rightR);
    case Control::DOWN:
        return direction(_down, _downP, _downR);
    default:
        // The remaining controls have a single action, which reacts once per press and not while
        // held.
        func(getActionFromControl(control), InputState::JUST_PRESSED);
    }
}

const Action& Controls::getActionFromControl(Control control) const {
    switch (control) {
    case Control::UP:
        // For a direction this is the held action alone. Its inputs mirror those of the other two
        // as long as bindings go through forEachBound, so it can stand for the whole control when
        // listing or naming them.
        return _up;
    case Control::LEFT:
        return _left;
    case Control::RIGHT:
        return _right;
    case Control::DOWN:
        return _down;
    case Control::RESET:
        return _reset;
    case Control::ACCEPT:
        return _accept;
    case Control::BACK:
        return _back;
    case Control::PAUSE:
        return _pause;
    case Control::CHEAT:
        break;
    }
    // Reached by CHEAT; placed after the switch so that every path returns an action.
    return _cheat;
}

std::vector<int> Controls::getInputsFor(Control control, Device device, std::vector<int> list) const {
    // Reading one action keeps a direction's keys from being listed three times: UP in the Solo
    // scheme gives two ids, not six. The ids are appended to the list passed in, so results can be
    // gathered over several calls.
    for (const auto& input : getActionFromControl(control)->inputs) {
        if (device.kind == Device::Keys) {
            if (input->device == flx::InputDevice::KEYBOARD) list.push_back(input->inputID);
        } else if (input->gamepadID == device.id) {
            list.push_back(input->inputID);
        }
    }
    return list;
}

std::string Controls::getDialogueName(const Action& action) {
    if (action->inputs.empty()) return "";
    // Only the front input is named, however many are bound. Keys appear in square brackets and
    // other inputs in round ones; an id without a name shows as "null", and an action without
    // inputs gives an empty string.
    const flx::ActionInput& input = *action->inputs.front();
    if (input.device == flx::InputDevice::KEYBOARD)
        return fmt::format("[{}]", flx::keyName(input.inputID).value_or("null"));
    return fmt::format("({})", flx::gamepadInputName(input.inputID).value_or("null"));
}

std::string Controls::getDialogueNameFromToken(const std::string& token) const {
    static const std::map<std::string, Control> controls = {
        {"UP", Control::UP},         {"LEFT", Control::LEFT},     {"RIGHT", Control::RIGHT},
        {"DOWN", Control::DOWN},     {"RESET", Control::RESET},   {"ACCEPT", Control::ACCEPT},
        {"BACK", Control::BACK},     {"PAUSE", Control::PAUSE},   {"CHEAT", Control::CHEAT},
    };
    std::string name = token;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    auto it = controls.find(name);
    return it == controls.end() ? "" : getDialogueName(getActionFromControl(it->second));
}

void Controls::addKeys(const Action& action, const std::vector<Key>& keys, InputState state) {
    // Each action gets an input object of its own for every key, as the state is part of the
    // input.
    for (Key key : keys) action->add(flx::make<flx::ActionInput>(key, state));
}

void Controls::addButtons(const Action& action, const std::vector<GamepadInputID>& buttons,
                          InputState state, int gamepadID) {
    for (GamepadInputID button : buttons)
        action->add(flx::make<flx::ActionInput>(button, state, gamepadID));
}

void Controls::removeKeys(const Action& action, const std::vector<Key>& keys) {
    removeMatching(action, [&](const flx::ActionInput& input) {
        // The device is checked first because keys and buttons share the inputID field, and a
        // button's number could equal that of a key.
        return input.device == flx::InputDevice::KEYBOARD && contains(keys, Key(input.inputID));
    });
}

void Controls::removeButtons(const Action& action, int gamepadID,
                             const std::vector<GamepadInputID>& buttons) {
    removeMatching(action, [&](const flx::ActionInput& input) {
        return isGamepad(input, gamepadID) && contains(buttons, GamepadInputID(input.inputID));
    });
}

bool Controls::isDevice(const flx::ActionInput& input, Device device) {
    if (device.kind == Device::Keys) return input.device == flx::InputDevice::KEYBOARD;
    return isGamepad(input, device.id);
}

bool Controls::isGamepad(const flx::ActionInput& input, int gamepadID) {
    return input.device == flx::InputDevice::GAMEPAD &&
           (gamepadID == flx::ActionInput::ANY_GAMEPAD || input.gamepadID == gamepadID);
}
