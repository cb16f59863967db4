#pragma once

#include "flx/display/Sprite.hpp"
#include "flx/util/Color.hpp"

namespace flx {

// Checkerboard sprites (the chart editor's note grid).
class GridOverlay {
public:
    // Cell (row, column) takes color1 when row + column is even and color2 otherwise; without
    // alternate every row starts the same (color1 in even columns). A size of 0 or less is the
    // game's.
    static Ref<Sprite> create(int cellWidth, int cellHeight, int width = -1, int height = -1, bool alternate = true,
                              Color color1 = 0xFFE7E6E6, Color color2 = 0xFFD9D5D5);
};

}  // namespace flx
