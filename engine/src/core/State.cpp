/*
 * Runs a state and the sub-state lying over it, which may hold a further one in turn. Opening and
 * closing merely record a request, which the parent's tryUpdate carries out, so a sub-state that
 * closes itself during its own update lives on until the parent's next step.
 */
#include "flx/core/State.hpp"

#include "flx/core/G.hpp"

namespace flx {

// Agrees at once by default; an override can return false to hold the switch back, as a state
// playing an exit transition does.
bool State::switchTo(const Ref<State>&) { return true; }

void State::openSubState(Ref<SubState> subState) {
    subStateChangeRequested_ = true;
    requestedSubState_ = std::move(subState);
}

void State::closeSubState() {
    subStateChangeRequested_ = true;
    requestedSubState_ = nullptr;
}

void State::tryUpdate(double elapsed) {
    if (persistentUpdate || !subState_) update(elapsed);
    if (subStateChangeRequested_) {
        // The new sub-state waits for the next step, so the input that opened it does not act
        // in it.
        resetSubState();
    } else if (subState_) {
        subState_->tryUpdate(elapsed);
    }
}

void State::tryDraw() {
    if (persistentDraw || !subState_) draw();
    if (subState_) subState_->tryDraw();
}

void State::resetSubState() {
    subStateChangeRequested_ = false;
    Ref<SubState> closing = std::move(subState_);
    subState_ = std::move(requestedSubState_);
    requestedSubState_ = nullptr;
    // Reopening the sub-state that is already open must not destroy it.
    if (closing && closing != subState_) {
        closing->parent_ = nullptr;
        closing->destroy();
    }
    if (subState_) {
        subState_->parent_ = this;
        // create runs once per sub-state, even if the same object is opened again.
        if (!subState_->created_) {
            subState_->created_ = true;
            subState_->create();
        }
    }
}

void State::destroy() {
    if (destroyed()) return;
    if (subState_) {
        subState_->parent_ = nullptr;
        subState_->destroy();
    }
    subState_ = nullptr;
    requestedSubState_ = nullptr;
    Group<Basic>::destroy();
}

void SubState::close() {
    if (parent_) parent_->closeSubState();
}

void SubState::draw() {
    if (bgColor.alpha() > 0) {
        for (auto& camera : G::cameras.targetsOf(*this)) {
            camera->fillBackground(bgColor);
        }
    }
    State::draw();
}

}  // namespace flx
