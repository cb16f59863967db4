/*
 * Shows a value within a range as a filled box over an empty one. The bar itself is the empty box
 * and fill_ a second sprite that belongs to no group, so draw copies the bar's look to it each
 * time. With a getter, the value is fetched anew at every update, which overrides values set by
 * hand.
 */
#include "flx/display/Bar.hpp"

#include "flx/util/Math.hpp"

#include <cmath>

namespace flx {

Bar::Bar(double px, double py, BarFillDirection direction, int width, int height, std::function<double()> getter,
         double min, double max)
    : Sprite(px, py), fillDirection(direction), barWidth_(std::max(width, 1)), barHeight_(std::max(height, 1)),
      getter_(std::move(getter)), min_(min), max_(max), value_(min) {
    createFilledBar(Color::BLACK, Color::WHITE);
    if (getter_) setValue(getter_());
}

void Bar::createFilledBar(Color empty, Color fill) {
    makeGraphic(barWidth_, barHeight_, empty);
    fill_.makeGraphic(barWidth_, barHeight_, fill);
}

void Bar::setRange(double min, double max) {
    min_ = min;
    max_ = max;
    setValue(value_);
}

// NaN is caught first because it compares false with both limits; it counts as the minimum.
void Bar::setValue(double value) { value_ = std::isnan(value) ? min_ : Math::bound(value, min_, max_); }

double Bar::percent() const {
    double range = max_ - min_;
    // An empty or reversed range reads as 0 percent instead of dividing by zero.
    return range > 0 ? (value_ - min_) / range * 100 : 0;
}

void Bar::setPercent(double percent) { setValue(min_ + percent / 100 * (max_ - min_)); }

void Bar::update(double elapsed) {
    if (getter_) setValue(getter_());
    Sprite::update(elapsed);
}

void Bar::draw() {
    Sprite::draw();
    int divisions = std::max(numDivisions, 1);
    // Rounds down to whole divisions: 47 percent with 10 divisions shows 0.4 of the bar, and
    // anything under 10 percent shows no fill.
    double reached = std::floor(percent() / 100 * divisions) / divisions;
    if (reached <= 0) return;
    bool horizontal = fillDirection == BarFillDirection::LEFT_TO_RIGHT || fillDirection == BarFillDirection::RIGHT_TO_LEFT;
    // The fill is the bar's own box, squeezed towards the side it grows from.
    fill_.setPosition(x, y);
    fill_.offset = offset;
    fill_.scrollFactor = scrollFactor;
    fill_.cameras = cameras;
    fill_.setAlpha(alpha());
    fill_.color = color;
    // Scaling keeps the origin fixed, so it sits on the side the fill grows from: the far edge for
    // right-to-left and bottom-to-top.
    fill_.origin.set(fillDirection == BarFillDirection::RIGHT_TO_LEFT ? barWidth_ : 0,
                     fillDirection == BarFillDirection::BOTTOM_TO_TOP ? barHeight_ : 0);
    fill_.scale.set(horizontal ? reached : 1, horizontal ? 1 : reached);
    fill_.draw();
}

void Bar::destroy() {
    fill_.destroy();
    Sprite::destroy();
}

}  // namespace flx
