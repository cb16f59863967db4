#pragma once

#include "flx/display/Sprite.hpp"

#include <string>

namespace flx {

// A widget skin drawn at any size. The skin holds `cells` pictures stacked one under the other;
// each is cut into nine slices: the corners stay as they are, the edges stretch along their side
// and the middle both ways. Frame i shows cell i.
class UI9SliceSprite : public Sprite {
public:
    static constexpr int CORNER = 6;

    UI9SliceSprite(double x, double y, const std::string& skinPath, int cells, double width, double height);

    // Whole pixels, at least 1 each way.
    void resize(double width, double height);

private:
    std::string skinPath_;
    int cells_;
};

}  // namespace flx
