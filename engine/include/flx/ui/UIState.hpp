#pragma once

#include "flx/core/TransitionableState.hpp"
#include "flx/ui/UIEventHandler.hpp"

namespace flx {

// The base of screens that hold editor widgets; the game's beat-aware states derive from it.
// Widgets send their events to its getEvent.
class UIState : public TransitionableState, public UIEventHandler {
public:
    using TransitionableState::TransitionableState;
};

}  // namespace flx
