#pragma once

#include "flx/core/Ref.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/display/SpriteGroup.hpp"
#include "flx/util/Color.hpp"

// A week's title picture in the story menu: glides to its list slot and, once its week is
// chosen, flashes cyan until the menu is left.
class MenuItem : public flx::SpriteGroup {
public:
    MenuItem(double x, double y, int weekNum = 0);

    // The list slot relative to the chosen week (0: chosen, -1: the one before).
    double targetY = 0;
    flx::Ref<flx::Sprite> week;
    int flashingInt = 0;
    bool isFlashing = false;
    // Updates per flash period, from the step time at construction.
    int fakeFramerate;

    void startFlashing();
    void update(double elapsed) override;

    static constexpr flx::Color flashColor = 0xFF33FFFF;
};
