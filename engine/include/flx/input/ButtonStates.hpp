#pragma once

#include "flx/input/InputState.hpp"

#include <cstddef>
#include <vector>

namespace flx {

// Step states of a fixed set of buttons, fed by device events between steps.
// A press and release that both land before one step still count as pressed for that step
// and released in the next, so a short tap is never lost. A repeated press of a held button
// changes nothing, which is how OS key repeats are ignored.
class ButtonStates {
public:
    explicit ButtonStates(std::size_t count);

    // Returns whether the button went down (it was not already held).
    bool press(std::size_t button);
    void release(std::size_t button);

    // The input phase of a step: the events since the last step become this step's states.
    void update();
    // Everything released; a button still held counts again only once pressed anew.
    void reset();

    bool check(std::size_t button, InputState state) const;
    bool any(InputState state) const;
    std::size_t size() const { return buttons_.size(); }

private:
    struct Button {
        bool down = false;          // as the device last reported it
        bool pressedSince = false;  // a press arrived since the last step
        bool current = false;       // held in this step
        bool previous = false;      // held in the step before
    };
    std::vector<Button> buttons_;
};

}  // namespace flx
