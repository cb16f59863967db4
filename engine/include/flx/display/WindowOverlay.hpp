#pragma once

#include "flx/core/Ref.hpp"
#include "flx/display/Camera.hpp"
#include "flx/text/Text.hpp"

namespace flx {

class FpsCounter;
class Renderer;
class SoundTray;

// What the game draws above its cameras, in window pixels: the frame counter ("FPS: N" at its
// position, in its colour, when visible) and the sound tray.
class WindowOverlay {
public:
    static constexpr int FPS_TEXT_SIZE = 12;

    WindowOverlay();

    void draw(Renderer& renderer, const FpsCounter& fps, SoundTray& tray);

    // The counter's text as last drawn.
    const Text& fpsText() const { return *fpsText_; }

private:
    Ref<Camera> window_;
    Ref<Text> fpsText_;
};

}  // namespace flx
