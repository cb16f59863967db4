/*
 * Passes global requests on to the running game, which carries out a state switch at its next
 * step. Without a game, switches are traced and dropped, and fullscreen reads false.
 */
#include "flx/core/G.hpp"

#include "flx/core/Game.hpp"
#include "flx/core/State.hpp"
#include "flx/platform/Trace.hpp"

namespace flx {

void G::switchState(Ref<State> next) {
    if (!game) {
        FLX_TRACE("switchState without a running game");
        return;
    }
    game->requestSwitch(std::move(next));
}

void G::resetState() {
    if (!game) {
        FLX_TRACE("resetState without a running game");
        return;
    }
    game->requestReset();
}

bool G::fullscreen() { return game && game->fullscreen(); }

void G::setFullscreen(bool on) {
    if (game) game->setFullscreen(on);
}

}  // namespace flx
