#pragma once

#include "flx/core/Ref.hpp"
#include "flx/input/ActionDigital.hpp"

#include <string>
#include <vector>

namespace flx {

// A named list of digital actions, the base of a player's controls.
class ActionSet {
public:
    ActionSet(std::string name, std::vector<Ref<ActionDigital>> actions = {});
    virtual ~ActionSet() = default;

    // Adds the action unless the set already holds it.
    bool add(const Ref<ActionDigital>& action);
    // Evaluates every action for this step.
    virtual void update();

    std::string name;
    std::vector<Ref<ActionDigital>> digitalActions;
};

}  // namespace flx
