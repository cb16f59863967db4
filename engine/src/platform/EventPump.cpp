/*
 * Drains SDL's event queue, sending quit and focus changes to their callbacks and the rest to one
 * listener.
 */
#include "flx/platform/EventPump.hpp"

#include <SDL.h>

namespace flx {

void EventPump::poll() {
    // Without the event subsystem there is nothing to poll.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            if (onQuit) onQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (onFocus) onFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (onFocus) onFocus(false);
                    break;
                // Other window events stop here and do not reach listener_.
                default:
                    break;
            }
        } else if (listener_) {
            listener_(event);
        }
    }
}

}  // namespace flx
