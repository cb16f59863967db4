#pragma once

#include "characters/Rig.hpp"

#include <functional>

namespace assetgen::cast {

// Draws a figure in a pose with its anchor at (0, 0) of the current transform.
using Painter = std::function<void(cairo_t*, const Pose&)>;

// The smooth vector figure.
Painter vectorPainter(const Look& look);

// The figure drawn as pixel art at `look.height` and enlarged `zoom` times with hard edges, for
// pixel characters the game shows at their native size. zoom 1 draws the small art itself.
Painter pixelPainter(const Look& look, int zoom);

// Runs `draw` (anchor at (0, 0)) on a small unsmoothed canvas and blows it up `zoom` times.
void pixelated(cairo_t* cr, int width, int height, int zoom, const std::function<void(cairo_t*)>& draw);

} // namespace assetgen::cast
