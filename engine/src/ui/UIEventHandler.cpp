#include "flx/ui/UIEventHandler.hpp"

#include "flx/core/G.hpp"
#include "flx/core/Game.hpp"
#include "flx/core/State.hpp"

namespace flx {

void UIEventHandler::getEvent(const std::string&, Basic&, const UIEventData&) {}

void UIEventHandler::send(const std::string& id, Basic& sender, const UIEventData& data) {
    if (!G::game || !G::game->state()) return;
    // Held for the call, in case the handler closes the sub-state it belongs to.
    Ref<State> receiver;
    for (Ref<State> state = G::game->state(); state; state = state->subState()) {
        if (dynamic_cast<UIEventHandler*>(state.get())) receiver = state;
    }
    if (receiver) dynamic_cast<UIEventHandler&>(*receiver).getEvent(id, sender, data);
}

}  // namespace flx
