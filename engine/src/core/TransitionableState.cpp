#include "flx/core/TransitionableState.hpp"

#include "flx/core/G.hpp"
#include "flx/core/Transition.hpp"

namespace flx {

namespace {

bool plays(const Ref<TransitionData>& data) { return data && data->type != TransitionType::NONE; }

}  // namespace

TransitionableState::TransitionableState(Ref<TransitionData> in, Ref<TransitionData> out)
    : transIn(in ? std::move(in) : defaultTransIn), transOut(out ? std::move(out) : defaultTransOut) {}

void TransitionableState::create() {
    State::create();
    if (!plays(transIn)) return;
    if (skipNextTransIn) {
        skipNextTransIn = false;
        return;
    }
    // The state outlives its tweens: a switch clears them before it destroys the state. The
    // transition may have been replaced by another sub-state by the time it ends.
    auto opened = std::make_shared<WeakRef<SubState>>();
    auto transition = make<Transition>(*transIn, Transition::Direction::IN, [this, opened] {
        if (auto current = opened->lock(); current && current == subState()) closeSubState();
    });
    *opened = transition;
    openSubState(transition);
}

bool TransitionableState::switchTo(const Ref<State>& next) {
    if (transOutFinished_) return true;
    if (exiting_) return false;
    if (!plays(transOut)) return true;
    if (skipNextTransOut) {
        skipNextTransOut = false;
        return true;
    }
    exiting_ = true;
    openSubState(make<Transition>(*transOut, Transition::Direction::OUT, [this, next] {
        transOutFinished_ = true;
        G::switchState(next);
    }));
    return false;
}

}  // namespace flx
