#pragma once

#include "flx/display/Sprite.hpp"
#include "flx/render/Graphic.hpp"

// A picture repeated down the page to any height, of which only the part in view is drawn: a
// chart section of any length, or a hold of any length, costs no more than the screen.
class TiledColumn : public flx::Sprite {
public:
    // The column is as wide as the tile; a height of 0 or less shows nothing.
    TiledColumn(double x, double y, const flx::Ref<flx::Graphic>& tile, double columnHeight);

    void draw() override;
};
