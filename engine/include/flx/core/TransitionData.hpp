#pragma once

#include "flx/core/Ref.hpp"
#include "flx/render/Graphic.hpp"
#include "flx/util/Color.hpp"
#include "flx/util/Point.hpp"
#include "flx/util/Rect.hpp"

namespace flx {

// FADE: a cover of the colour with a soft gradient edge slides over the region along the
// direction (see Transition).
enum class TransitionType { NONE, FADE };

// The tile picture a tile transition would use; the fade kind keeps it without drawing it.
struct TransitionTileData {
    Ref<Graphic> graphic;
    int width = 32;
    int height = 32;
};

// How a state enters or leaves. Written with designated initialisers:
// {.color = Color::BLACK, .duration = 0.7, .direction = {0, 1}, .region = {-200, -200, w, h}}.
struct TransitionData {
    TransitionType type = TransitionType::FADE;
    Color color = Color::BLACK;
    double duration = 1;
    Point direction;
    TransitionTileData tileData;
    // An empty region is the whole game.
    Rect region;
};

}  // namespace flx
