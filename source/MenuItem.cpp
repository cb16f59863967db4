#include "MenuItem.hpp"

#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"

#include <algorithm>
#include <string>

namespace {

// A period below one update would divide by zero: such a slow step shows the tint all the time.
int flashPeriod() {
    double step = flx::G::elapsed > 0 ? flx::G::elapsed : 1.0 / flx::G::updateFramerate;
    return std::max(1, flx::Haxe::round(1 / step / 10));
}

}  // namespace

MenuItem::MenuItem(double x, double y, int weekNum) : SpriteGroup(x, y), fakeFramerate(flashPeriod()) {
    week = flx::make<flx::Sprite>();
    week->loadGraphic(Paths::image("storymenu/week" + std::to_string(weekNum)));
    add(week);
    // The menu lays the titles out, and places the selector and the locks, by this size.
    width = week->width;
    height = week->height;
}

void MenuItem::startFlashing() { isFlashing = true; }

// Per update, scaled by the saved frame-rate cap rather than the frame time.
void MenuItem::update(double elapsed) {
    SpriteGroup::update(elapsed);
    double cap = flx::G::save.getNumber("fpsCap").value_or(120);
    if (cap <= 0) cap = 120;
    y += ((targetY * 120 + 480) - y) * (60 / cap * 0.17);
    if (isFlashing) flashingInt += 1;
    week->color = flashingInt % fakeFramerate >= fakeFramerate / 2 ? flashColor : flx::Color(flx::Color::WHITE);
}
