#pragma once

#include "flx/display/Sprite.hpp"
#include "flx/render/Quad.hpp"
#include "flx/testing/Harness.hpp"

#include <cstddef>
#include <vector>

namespace testsupport {

// One frame as the recording backend keeps it, read by the picture each quad comes from: what is
// drawn, where, and in which order.
class DrawnFrame {
public:
    explicit DrawnFrame(flx::testing::Harness& harness) : quads(harness.record().quads) {}

    // The quads drawn from the sprite's picture, in drawing order.
    std::vector<flx::Quad> of(const flx::Sprite& sprite) const {
        std::vector<flx::Quad> drawn;
        for (const flx::Quad& quad : quads) {
            if (sameGraphic(quad, sprite)) drawn.push_back(quad);
        }
        return drawn;
    }

    // Where in the frame the sprite's picture is first and last drawn; -1 when it is not drawn.
    int first(const flx::Sprite& sprite) const {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (sameGraphic(quads[i], sprite)) return int(i);
        }
        return -1;
    }
    int last(const flx::Sprite& sprite) const {
        for (std::size_t i = quads.size(); i-- > 0;) {
            if (sameGraphic(quads[i], sprite)) return int(i);
        }
        return -1;
    }

    // Every sprite drawn, each wholly after the one before it.
    bool inOrder(const std::vector<const flx::Sprite*>& layers) const {
        int previousLast = -1;
        for (const flx::Sprite* layer : layers) {
            if (first(*layer) <= previousLast) return false;
            previousLast = last(*layer);
        }
        return true;
    }

    std::vector<flx::Quad> quads;

private:
    static bool sameGraphic(const flx::Quad& quad, const flx::Sprite& sprite) {
        return sprite.frames() && quad.graphic == sprite.frames()->graphic();
    }
};

// The middle of a quad as drawn, in game pixels.
inline double middleX(const flx::Quad& quad) { return (quad.corners[0].x + quad.corners[2].x) / 2; }
inline double middleY(const flx::Quad& quad) { return (quad.corners[0].y + quad.corners[2].y) / 2; }

}  // namespace testsupport
