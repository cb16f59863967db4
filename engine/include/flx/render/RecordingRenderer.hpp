#pragma once

#include "flx/render/Renderer.hpp"

#include <vector>

namespace flx {

// Keeps what a frame would draw, without rasterising: for tests of order and placement, and
// for measuring the engine's own cost.
class RecordingRenderer : public Renderer {
public:
    struct Fill {
        Rect area;
        Color color;
    };

    std::vector<Quad> quads;
    std::vector<Fill> fills;
    int frames = 0;

    void beginFrame(int gameWidth, int gameHeight) override;
    void setClip(const Rect&) override {}
    void fill(const Rect& area, Color color) override { fills.push_back({area, color}); }
    void drawQuads(const std::vector<Quad>& drawn) override { quads.insert(quads.end(), drawn.begin(), drawn.end()); }
    void endFrame() override { ++frames; }
};

}  // namespace flx
