#pragma once

#include "characters/Painter.hpp"

namespace assetgen::cast {

// The girlfriend: crimson hair to her waist, mint dress, seated on a loudspeaker, facing us.
Look girlfriendLook();
Look girlfriendBadLook();

// Draws her seated on her speaker (bottom centre at the anchor); `thump` in [0, 1] pumps it.
void drawGirlfriend(cairo_t* cr, const Look& look, const Pose& pose, double thump, bool speaker = true);

// The 31 frames of her dance: 0-14 sway left, 15-29 sway right, 30 the left beat again.
int danceDrawing(int frame);
Pose danceDrawingPose(int drawing);
// The bob of a dance drawing, for the speaker's thump.
double danceThump(int drawing);

} // namespace assetgen::cast
