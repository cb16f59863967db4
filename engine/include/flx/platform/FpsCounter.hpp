#pragma once

#include "flx/util/Color.hpp"

#include <deque>

namespace flx {

// The frames-per-second counter of the display layer: drawn in window pixels above the game.
// Its value is never 0: it starts at the draw rate, so screens may divide by it.
class FpsCounter {
public:
    explicit FpsCounter(double drawRate = 120);

    // Called once per drawn frame with the loop's clock.
    void frameDrawn(double nowMs);
    double currentFps() const { return currentFps_; }

    double x = 10;
    double y = 3;
    bool visible = true;
    // 0xRRGGBB in the low 24 bits; the counter is always opaque.
    Color color = Color::WHITE;

private:
    std::deque<double> frameTimes_;
    double currentFps_;
};

}  // namespace flx
