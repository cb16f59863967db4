#pragma once

#include "flx/core/Group.hpp"
#include "flx/util/Color.hpp"

namespace flx {

class SubState;

// A screen: a group that the game updates and draws, with at most one sub-state over it.
class State : public Group<Basic> {
public:
    // Run once when the state becomes current (or, for a sub-state, first opens).
    virtual void create() {}

    // A new instance of the same class, for G::resetState; states that can be reset override it.
    virtual Ref<State> makeFresh() const { return nullptr; }

    // Asked by a switch request away from this state: false holds the switch back (an outgoing
    // transition plays first and requests the switch again once it has covered the screen).
    virtual bool switchTo(const Ref<State>& next);

    // Both are requests: the swap happens in tryUpdate after this state's own update, so a
    // sub-state opened during a step first updates on the next step.
    virtual void openSubState(Ref<SubState> subState);
    virtual void closeSubState();

    const Ref<SubState>& subState() const { return subState_; }

    bool persistentUpdate = false;
    bool persistentDraw = true;

    void tryUpdate(double elapsed);
    void tryDraw();
    void destroy() override;

private:
    void resetSubState();

    Ref<SubState> subState_;
    Ref<SubState> requestedSubState_;
    bool subStateChangeRequested_ = false;
};

// A state drawn and updated over its parent. Closing it destroys it.
class SubState : public State {
public:
    explicit SubState(Color bgColor = Color::TRANSPARENT) : bgColor(bgColor) {}

    // Fills its cameras before its members draw; transparent draws nothing.
    Color bgColor;

    void close();
    State* parentState() const { return parent_; }
    void draw() override;

private:
    friend class State;
    State* parent_ = nullptr;
    bool created_ = false;
};

}  // namespace flx
