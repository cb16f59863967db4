#pragma once

#include "flx/core/Ref.hpp"
#include "flx/render/Graphic.hpp"
#include "flx/util/Color.hpp"

#include <array>

namespace flx {

// A corner in game pixels, with its texture coordinate in 0..1.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
};

// One textured quad, corners in the order top-left, top-right, bottom-right, bottom-left of
// the frame as shown. color carries the tint and the alpha.
struct Quad {
    Ref<const Graphic> graphic;
    std::array<Vertex, 4> corners;
    Color color;
    bool smooth = false;
};

}  // namespace flx
