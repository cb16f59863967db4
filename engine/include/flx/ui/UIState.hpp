#pragma once

#include "flx/core/TransitionableState.hpp"

namespace flx {

// The base of screens that hold editor widgets; the game's beat-aware states derive from it.
class UIState : public TransitionableState {
public:
    using TransitionableState::TransitionableState;
};

}  // namespace flx
