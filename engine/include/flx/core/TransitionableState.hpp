#pragma once

#include "flx/core/State.hpp"
#include "flx/core/TransitionData.hpp"

namespace flx {

// A state that plays a transition when it starts and another before it is left. Each
// transition runs as a sub-state, so the state below keeps updating only with persistentUpdate.
class TransitionableState : public State {
public:
    // Used by states made without transitions of their own; none until the game sets them.
    static inline Ref<TransitionData> defaultTransIn;
    static inline Ref<TransitionData> defaultTransOut;
    // Each skips the next transition that would play, then turns itself off.
    static inline bool skipNextTransIn = false;
    static inline bool skipNextTransOut = false;

    // A null transition takes the default of the moment.
    explicit TransitionableState(Ref<TransitionData> transIn = nullptr, Ref<TransitionData> transOut = nullptr);

    Ref<TransitionData> transIn;
    Ref<TransitionData> transOut;

    // Opens the transition in. States chain to it from their own create.
    void create() override;

    // The first request starts the transition out and holds the switch until it has covered the
    // screen; requests while it plays are ignored, so the first target wins.
    bool switchTo(const Ref<State>& next) override;
    bool exiting() const { return exiting_; }

private:
    bool exiting_ = false;
    bool transOutFinished_ = false;
};

}  // namespace flx
