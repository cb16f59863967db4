#pragma once

#include "flx/util/Color.hpp"

#include <cairo.h>

// Simple background figures (crowds, dancers): a round head, a rounded body, two arms.
namespace assetgen::figures {

struct Look {
    flx::Color skin;
    flx::Color hair;
    flx::Color shirt;
    flx::Color legs;
};

// A figure standing with its feet at (x, footY), `height` tall; `bob` in [0, 1] squashes it on the
// beat, `arms` in [-1, 1] swings the arms from down to up.
void bystander(cairo_t* cr, double x, double footY, double height, const Look& look, double bob, double arms);

} // namespace assetgen::figures
