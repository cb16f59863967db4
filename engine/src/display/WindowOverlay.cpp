/*
 * Draws the FPS text and the sound tray in window pixels, through a private camera that is not in
 * the game's list. The camera is resized to the window and emptied on each draw, then filled and
 * rendered.
 */
#include "flx/display/WindowOverlay.hpp"

#include "flx/audio/SoundTray.hpp"
#include "flx/platform/FpsCounter.hpp"
#include "flx/render/Renderer.hpp"

#include <fmt/format.h>

#include <cmath>

namespace flx {

WindowOverlay::WindowOverlay() : window_(make<Camera>(0, 0, 1, 1)), fpsText_(make<Text>(0, 0, 0, "", FPS_TEXT_SIZE)) {
    window_->bgColor = Color::TRANSPARENT;
    fpsText_->cameras = {window_};
}

void WindowOverlay::draw(Renderer& renderer, const FpsCounter& fps, SoundTray& tray) {
    int width = 0, height = 0;
    renderer.windowSize(width, height);
    window_->width = width;
    window_->height = height;
    window_->quads.clear();
    if (fps.visible) {
        fpsText_->setText(fmt::format("FPS: {}", std::lround(fps.currentFps())));
        // Forces the text opaque, whatever alpha the counter's colour has.
        fpsText_->setColor(Color(fps.color.argb | 0xFF000000));
        fpsText_->setPosition(fps.x, fps.y);
        fpsText_->draw();
    }
    tray.draw(window_, width);
    if (window_->quads.empty()) return;
    // Window space must be set before the camera's quads are rendered, since their coordinates are
    // window pixels.
    renderer.beginWindowSpace();
    window_->render(renderer);
}

}  // namespace flx
