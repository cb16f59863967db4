#pragma once

#include "characters/CharacterSheet.hpp"
#include "characters/Painter.hpp"

#include <vector>

namespace assetgen::cast {

// The hero: cyan spikes under a backwards red cap, white star tee; natively faces left.
Look heroLook();
// His corrupted double: ashen skin, dusk colours, red eyes.
Look heroBadLook();

// The death: 0 struck, 1 reeling, 2 sinking, 3 slumped on his knees.
Pose heroDeathPose(int d);

// Rows 1..`rows` of the "BF" animation set (idle, sings, misses, hey, death, scared).
std::vector<AnimSpec> heroAnims(const Painter& paint, int rows);
// A bf atlas frame: the idle anchor and the frame size (anchors relative to the idle offset).
SheetSpec heroSheet(flx::Point anchor, int width, int height);

} // namespace assetgen::cast
