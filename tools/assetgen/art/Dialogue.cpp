// The school's dialogue boxes (pixel art, opening frame by frame) and the hand that points on.
#include "Atlas.hpp"
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

using namespace style;

// The box is shown 5.4 times larger at (-20, 45): its panel covers the text area at the bottom.
constexpr int BOX_W = 234;
constexpr int BOX_H = 126;

// open in [0, 1]: the panel grows from a slit to its full size.
void panel(cairo_t* cr, double open, Color fill, Color rim, Color ink, bool thorny) {
    const int fullW = 214, fullH = 44;
    const int w = std::max(8, int(fullW * std::min(1.0, 0.3 + open * 0.7)));
    const int h = std::max(3, int(fullH * open));
    const int x = (BOX_W - w) / 2, y = BOX_H - 6 - h;
    block(cr, x, y, w, h, ink);
    block(cr, x + 1, y + 1, w - 2, h - 2, rim);
    block(cr, x + 3, y + 3, w - 6, h - 6, fill);
    if (thorny)
        for (int tx = x + 4; tx < x + w - 4; tx += 9) {
            block(cr, tx, y - 2, 2, 2, ink);
            block(cr, tx + 1, y + h, 2, 2, ink);
        }
    if (open >= 1 && !thorny) {
        // The speaker's name tag.
        block(cr, x + 8, y - 9, 40, 10, ink);
        block(cr, x + 9, y - 8, 38, 8, rim);
    }
}

void dialogue(Output& out) {
    Atlas normal;
    normal.addFrames("Text Box Appear", 5, BOX_W, BOX_H, [](cairo_t* cr, int i) {
        panel(cr, (i + 1) / 5.0, 0xFFFFF8EC, 0xFFFF9EC4, INK, false);
    }, true);
    out.sparrow("shared", "weeb/pixelUI/dialogueBox-pixel", normal);

    Atlas evil;
    evil.addFrames("Spirit Textbox spawn", 12, BOX_W, BOX_H, [](cairo_t* cr, int i) {
        panel(cr, std::min(1.0, (i + 1) / 10.0), 0xFF1A0A14, 0xFFB21F2D, 0xFF000000, true);
    }, true);
    out.sparrow("shared", "weeb/pixelUI/dialogueBox-evil", evil);

    // Drawn at display size: ten by eight blocks of six pixels.
    static const char* const HAND[8] = {
        "...##.....", "..#oo#....", "..#oo####.", "###oo#oo##",
        "#o#oooooo#", "#oooooooo#", ".#oooooo#.", "..######..",
    };
    Canvas hand(60, 48, true);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            if (HAND[y][x] != '.')
                block(hand.cr(), x * 6, y * 6, 6, 6, HAND[y][x] == '#' ? INK : Color(0xFFFFF1E0));
    out.image("shared", "weeb/pixelUI/hand_textbox", hand);
}

const Registration dialogueJob{"dialogue-boxes", &dialogue};

} // namespace
} // namespace assetgen
