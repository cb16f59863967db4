/*
 * Maps the platform's device numbers to Gamepad objects with small ids of their own. Events arrive
 * by device number, while queries go by id or across all pads. Events for an unknown device are
 * ignored.
 */
#include "flx/input/Gamepads.hpp"

#include <algorithm>

namespace flx {

// Connecting a device that is already listed returns its existing pad, with id and states kept.
Ref<Gamepad> Gamepads::connect(std::int32_t device) {
    for (const Connected& c : pads_)
        if (c.device == device) return c.pad;
    // The lowest free id is used: with 0 and 2 taken, the new pad gets 1.
    int id = 0;
    while (getByID(id)) ++id;
    auto pad = make<Gamepad>(id);
    pads_.push_back({device, pad});
    return pad;
}

void Gamepads::disconnect(std::int32_t device) {
    auto it = std::find_if(pads_.begin(), pads_.end(),
                           [device](const Connected& c) { return c.device == device; });
    if (it == pads_.end()) return;
    // Code still holding this Ref then sees a disconnected pad with nothing held down.
    it->pad->connected_ = false;
    it->pad->states_.reset();
    if (lastActive_ == it->pad) lastActive_.reset();
    pads_.erase(it);
}

Gamepad* Gamepads::find(std::int32_t device) const {
    for (const Connected& c : pads_)
        if (c.device == device) return c.pad.get();
    return nullptr;
}

void Gamepads::noteActive(std::int32_t device) {
    for (const Connected& c : pads_)
        if (c.device == device) lastActive_ = c.pad;
}

void Gamepads::buttonDown(std::int32_t device, GamepadInputID input) {
    // Only a fresh press changes the last active pad; repeats and releases do not.
    if (Gamepad* pad = find(device); pad && pad->press(input)) noteActive(device);
}

void Gamepads::buttonUp(std::int32_t device, GamepadInputID input) {
    if (Gamepad* pad = find(device)) pad->release(input);
}

void Gamepads::leftStickX(std::int32_t device, double value) {
    if (Gamepad* pad = find(device); pad && pad->setLeftStickX(value)) noteActive(device);
}

void Gamepads::leftStickY(std::int32_t device, double value) {
    if (Gamepad* pad = find(device); pad && pad->setLeftStickY(value)) noteActive(device);
}

std::vector<int> Gamepads::getActiveGamepadIDs() const {
    std::vector<int> ids;
    for (const Connected& c : pads_) ids.push_back(c.pad->id());
    // Freed ids are reused, so connection order need not be id order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void Gamepads::update() {
    for (const Connected& c : pads_) c.pad->states_.update();
}

void Gamepads::reset() {
    for (const Connected& c : pads_) c.pad->states_.reset();
}

Ref<Gamepad> Gamepads::getByID(int id) const {
    for (const Connected& c : pads_)
        if (c.pad->id() == id) return c.pad;
    return nullptr;
}

// With no pads connected this is false for every state, RELEASED included.
bool Gamepads::anyCheckStatus(GamepadInputID input, InputState state) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const Connected& c) { return c.pad->checkStatus(input, state); });
}

}  // namespace flx
