#pragma once

#include "flx/display/Sprite.hpp"

#include <functional>

namespace flx {

enum class BarFillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

// A bar showing a value within a range: the empty colour over the whole bar, the fill colour
// over the part the value reaches, from the direction's starting side. The fill moves in
// numDivisions whole steps.
class Bar : public Sprite {
public:
    // The getter is read in the bar's own update, so the bar shows the value as it stood when
    // the state's members updated.
    Bar(double x = 0, double y = 0, BarFillDirection direction = BarFillDirection::LEFT_TO_RIGHT, int width = 100,
        int height = 10, std::function<double()> getter = {}, double min = 0, double max = 100);

    BarFillDirection fillDirection;
    int numDivisions = 100;

    void createFilledBar(Color empty, Color fill);
    // The value is clamped into the new range.
    void setRange(double min, double max);
    double min() const { return min_; }
    double max() const { return max_; }

    double value() const { return value_; }
    // Clamped into the range; a getter overwrites it at the next update.
    void setValue(double value);
    // 0 to 100; 0 when the range is empty.
    double percent() const;
    void setPercent(double percent);

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    int barWidth_;
    int barHeight_;
    std::function<double()> getter_;
    double min_;
    double max_;
    double value_;
    Sprite fill_;
};

}  // namespace flx
