/*
 * Holds digital actions without nulls or repeats and updates them in the order they were added.
 */
#include "flx/input/ActionSet.hpp"

#include <algorithm>

namespace flx {

ActionSet::ActionSet(std::string setName, std::vector<Ref<ActionDigital>> actions)
    : name(std::move(setName)) {
    for (const auto& action : actions) add(action);
}

// Returns false and leaves the list unchanged for a null or already listed action.
bool ActionSet::add(const Ref<ActionDigital>& action) {
    if (!action ||
        std::find(digitalActions.begin(), digitalActions.end(), action) != digitalActions.end())
        return false;
    digitalActions.push_back(action);
    return true;
}

void ActionSet::update() {
    for (const auto& action : digitalActions) action->update();
}

}  // namespace flx
