#pragma once

#include <string>
#include <variant>

namespace flx {

class Basic;

// What a widget event carries: the sender's value after the change (a check box's checked
// state, a stepper's value), or nothing.
using UIEventData = std::variant<std::monostate, bool, double, std::string>;

// The hook through which widgets report to their screen. A state or sub-state that holds
// widgets implements it; the events are "click_check_box", "click_numeric_stepper",
// "edit_numeric_stepper" and "change_numeric_stepper". Values set from code raise none.
class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;

    // The sender lives at least as long as the call. Screens that ignore their widgets keep
    // this one.
    virtual void getEvent(const std::string& id, Basic& sender, const UIEventData& data);

    // To the innermost handler among the current state and its open sub-states; nothing
    // without a running game or a handler.
    static void send(const std::string& id, Basic& sender, const UIEventData& data);
};

}  // namespace flx
