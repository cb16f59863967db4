#pragma once

#include <functional>

union SDL_Event;

namespace flx {

// Drains SDL's event queue once a frame. Quit and focus are handled here and the other window
// events (resizes: the renderer letterboxes by itself) end here; every other event goes to the
// one listener (the input layer).
class EventPump {
public:
    using Listener = std::function<void(const SDL_Event& event)>;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    std::function<void()> onQuit;
    std::function<void(bool focused)> onFocus;

    // Does nothing until SDL's event subsystem runs, so the loop also works without SDL.
    void poll();

private:
    Listener listener_;
};

}  // namespace flx
