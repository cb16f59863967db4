/*
 * Tells whether any of an action's inputs is triggered, reading the keyboard and gamepads that all
 * actions share. Those sources are held as plain pointers, so they must outlive their use or be
 * replaced through setSources.
 */
#include "flx/input/ActionDigital.hpp"

#include "flx/input/Keys.hpp"

#include <algorithm>

namespace flx {

namespace {

const Keys* sourceKeys = nullptr;
const Gamepads* sourceGamepads = nullptr;

}  // namespace

ActionDigital::ActionDigital(std::string actionName) : name(std::move(actionName)) {}

void ActionDigital::setSources(const Keys* keys, const Gamepads* gamepads) {
    sourceKeys = keys;
    sourceGamepads = gamepads;
}

bool ActionDigital::add(const Ref<ActionInput>& input) {
    if (!input || std::find(inputs.begin(), inputs.end(), input) != inputs.end()) return false;
    inputs.push_back(input);
    return true;
}

bool ActionDigital::remove(const Ref<ActionInput>& input) {
    auto it = std::find(inputs.begin(), inputs.end(), input);
    if (it == inputs.end()) return false;
    inputs.erase(it);
    return true;
}

bool ActionDigital::check() {
    std::uint64_t step = sourceKeys ? sourceKeys->generation() : 0;
    // The answer is kept until the keyboard's generation changes, so repeated calls within a step
    // agree, even if inputs are added or removed in between.
    if (evaluated_ && evaluatedStep_ == step) return triggered_;
    triggered_ = std::any_of(inputs.begin(), inputs.end(), [](const Ref<ActionInput>& input) {
        return input->check(sourceKeys, sourceGamepads);
    });
    evaluated_ = true;
    evaluatedStep_ = step;
    return triggered_;
}

}  // namespace flx
