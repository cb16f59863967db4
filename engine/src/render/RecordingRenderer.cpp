/*
 * Collects a frame's quads in memory instead of drawing them, until the next beginFrame empties
 * the lists.
 */
#include "flx/render/RecordingRenderer.hpp"

namespace flx {

void RecordingRenderer::beginFrame(int gameWidth, int gameHeight) {
    gameWidth_ = gameWidth;
    gameHeight_ = gameHeight;
    windowSpace_ = false;
    quads.clear();
    windowQuads.clear();
    fills.clear();
}

void RecordingRenderer::drawQuads(const std::vector<Quad>& drawn) {
    auto& into = windowSpace_ ? windowQuads : quads;
    into.insert(into.end(), drawn.begin(), drawn.end());
}

// The window counts as exactly the game size last given to beginFrame.
void RecordingRenderer::windowSize(int& width, int& height) const {
    width = gameWidth_;
    height = gameHeight_;
}

}  // namespace flx
