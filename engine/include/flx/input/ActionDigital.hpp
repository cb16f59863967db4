#pragma once

#include "flx/core/Ref.hpp"
#include "flx/input/ActionInput.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace flx {

class Gamepads;
class Keys;

// A named digital action: true when at least one of its inputs is in its trigger state.
// It is evaluated at most once per step; later reads in the same step get the same answer.
class ActionDigital {
public:
    explicit ActionDigital(std::string name);

    // The devices every action reads. A step is one update (or reset) of the keys.
    static void setSources(const Keys* keys, const Gamepads* gamepads);

    // Adds the input unless this action already holds that very object.
    bool add(const Ref<ActionInput>& input);
    // Takes the input off the list; other holders keep it.
    bool remove(const Ref<ActionInput>& input);

    bool check();
    // Evaluates the action for this step (what check does before answering).
    void update() { check(); }

    const std::string name;
    std::vector<Ref<ActionInput>> inputs;

private:
    bool triggered_ = false;
    bool evaluated_ = false;
    std::uint64_t evaluatedStep_ = 0;
};

}  // namespace flx
