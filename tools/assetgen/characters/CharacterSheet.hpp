#pragma once

#include "Atlas.hpp"

#include "flx/util/Point.hpp"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {
class Output;
}

namespace assetgen::cast {

// One animation of a character atlas: `frames` frames named prefix0000.., each showing drawing
// `drawingOf(i)` (a few drawings repeated: identical frames share one rectangle of the sheet).
struct AnimSpec {
    std::string prefix;
    int frames = 1;
    flx::Point offset;                        // the character table's offset for this prefix
    std::function<int(int)> drawingOf;        // frame -> drawing; empty: one drawing per frame
    std::function<void(cairo_t*, int)> draw;  // draws drawing d with the anchor at (0, 0)
};

// How the character is shown, which decides where each animation's anchor goes. The game draws
// a frame at its position minus the animation's offset, scaled by `scale` about the frame's
// centre and mirrored when `mirrored`; the anchor (feet centre) of every animation is placed so
// that it lands on the same spot: a = a0 + (offset - offset0) / scale, with x negated for
// mirrored characters.
//
// The frame is the stage layout's tool: the anchor a0 puts the feet where the character stands
// on its stage, and the camera centres on the frame's middle, so the frame's size aims the camera
// (the empty border costs nothing once the sheet is trimmed).
struct SheetSpec {
    double scale = 1;
    bool mirrored = false;
    bool pixelArt = false;
    flx::Point reference{};  // the offset of the animation the anchor a0 belongs to (usually idle)
    flx::Point anchor{};     // a0, in the frame as drawn (unmirrored)
    int width = 0, height = 0;
};

// Every frame of an atlas has the same untrimmed size, so scaling and mirroring act alike on all.
// A drawing that reaches the frame's edge would be cut off there: that fails the run.
Atlas buildSheet(const SheetSpec& spec, const std::vector<AnimSpec>& anims);

// Builds the sheet and writes it as atlas images/<key> of the library: Sparrow (trimmed) or
// packer text (untrimmed).
void writeSheet(Output& out, const std::string& library, const std::string& key, const SheetSpec& spec,
                const std::vector<AnimSpec>& anims, bool packer = false);

// The anchor of an animation with this offset inside the frame.
flx::Point anchorOf(const SheetSpec& spec, flx::Point offset);

} // namespace assetgen::cast
