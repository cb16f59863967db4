/*
 * Draws one tile repeatedly down a column, working out for each camera which tiles its view
 * touches, so the cost follows the view and not the column's height.
 */
#include "TiledColumn.hpp"

#include "flx/anim/AtlasFrames.hpp"
#include "flx/core/G.hpp"
#include "flx/display/Camera.hpp"

#include <algorithm>
#include <cmath>

TiledColumn::TiledColumn(double x, double y, const flx::Ref<flx::Graphic>& tile, double columnHeight)
    : Sprite(x, y) {
    setFrames(flx::AtlasFrames::single(tile));
    // An infinite or NaN height becomes 0, which draw() skips.
    height = std::isfinite(columnHeight) ? std::max(columnHeight, 0.0) : 0;
}

void TiledColumn::draw() {
    const flx::Frame* frame = animation.frame();
    const double tileHeight = frame ? frame->sourceHeight : 0;
    const double shownAlpha = alpha() * inheritedAlpha_;
    if (!frame || tileHeight <= 0 || height <= 0 || shownAlpha <= 0) return;
    const double tiles = std::ceil(height / tileHeight);
    const double top = y;
    for (const auto& camera : flx::G::cameras.targetsOf(*this)) {
        if (!camera->visible || camera->zoom <= 0) continue;
        // The world rows the camera shows, zoomed about its centre.
        const double half = camera->height / 2;
        // A camera 720 high at scroll 0 and zoom 2 shows rows 180 to 540; with tiles of 100 from
        // row 0, that is tiles 1 to 5.
        const double viewTop = camera->scroll.y * scrollFactor.y + half - half / camera->zoom;
        const double viewBottom = viewTop + camera->height / camera->zoom;
        const double first = std::clamp(std::floor((viewTop - top) / tileHeight), 0.0, tiles);
        // For a column wholly above the view, first is tiles and last is tiles - 1, so nothing is
        // drawn.
        const double last = std::clamp(std::floor((viewBottom - top) / tileHeight), 0.0, tiles - 1);
        for (double k = first; k <= last; ++k) {
            flx::Frame part = *frame;
            // The last tile is cut: a column of 250 with tiles of 100 ends in 50.
            part.region.height = std::min(tileHeight, height - k * tileHeight);
            part.sourceHeight = part.region.height;
            y = top + k * tileHeight;
            drawInto(*camera, part, shownAlpha);
        }
    }
    y = top;
}
