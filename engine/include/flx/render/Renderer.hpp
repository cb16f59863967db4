#pragma once

#include "flx/render/Quad.hpp"
#include "flx/util/Rect.hpp"

#include <vector>

namespace flx {

// Where a frame goes. The game draws each camera in turn: its background, its quads and its
// overlays, each clipped to the camera's rectangle. Coordinates are logical game pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(int gameWidth, int gameHeight) = 0;
    virtual void setClip(const Rect& clip) = 0;
    virtual void fill(const Rect& area, Color color) = 0;
    virtual void drawQuads(const std::vector<Quad>& quads) = 0;
    // From here to the end of the frame coordinates are window pixels, over the letterbox too:
    // the frame counter and the sound tray draw there.
    virtual void beginWindowSpace() = 0;
    // What the frame goes into, in window pixels.
    virtual void windowSize(int& width, int& height) const = 0;
    virtual void endFrame() = 0;
};

}  // namespace flx
