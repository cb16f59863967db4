#pragma once

#include "characters/Painter.hpp"

namespace assetgen::cast {

// The rock-star dad: tall, long dark hair and goatee, shades, red leather jacket.
Look dadLook();
// The spooky kids: a pumpkin-head and a skeleton, drawn side by side.
Look pumpkinKidLook();
Look skeletonKidLook();
Painter spookyPainter();
// The monster: lanky, pale green, horned, with a wide toothy grin.
Look monsterLook();
// The violet, red-eyed monster of the phone-less song.
Look monsterIphoneLook();
// The gunslinger: wide-brim hat, teal poncho, a revolver; natively faces left.
Look picoLook();
Look picoBadLook();
// The glamorous mom: a cloud of platinum curls, magenta sequin dress, heels.
Look momLook();
// The festive parents: dad and mom in holiday dress; `dadPose` and `momPose` for each.
void drawParents(cairo_t* cr, const Pose& dadPose, const Pose& momPose, double scale = 1);

} // namespace assetgen::cast
