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

    // The game's quads, and apart from them those drawn in window pixels.
    std::vector<Quad> quads;
    std::vector<Quad> windowQuads;
    std::vector<Fill> fills;
    int frames = 0;

    void beginFrame(int gameWidth, int gameHeight) override;
    void setClip(const Rect&) override {}
    void fill(const Rect& area, Color color) override { fills.push_back({area, color}); }
    void drawQuads(const std::vector<Quad>& drawn) override;
    void beginWindowSpace() override { windowSpace_ = true; }
    // The game's size: a recording has no window.
    void windowSize(int& width, int& height) const override;
    void endFrame() override { ++frames; }

private:
    int gameWidth_ = 0;
    int gameHeight_ = 0;
    bool windowSpace_ = false;
};

}  // namespace flx
