// The school in pixel art (drawn small, shown six times larger, unsmoothed) and its evil version.
#include "Atlas.hpp"
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

using namespace style;

constexpr int W = 320;   // the sky's width: six times it is the stage width
constexpr int H = 200;
// The pavement along the school, 744 px down the stage: the singers stand on the road in front
// of it, the pixel songs a step further back than the others.
constexpr int PAVEMENT = 124;

void pixelTree(cairo_t* cr, int x, int base, int size, Color leaves, int sway) {
    block(cr, x - 2, base - size / 2, 4, size / 2, 0xFF6B3F22);
    block(cr, x - 3, base - size / 2, 1, size / 2, INK);
    block(cr, x + 2, base - size / 2, 1, size / 2, INK);
    for (int r = 0; r < 3; ++r) {
        const int w = size - r * size / 4, y = base - size / 2 - (r + 1) * size / 5;
        block(cr, x - w / 2 + sway * r - 1, y - 1, w + 2, size / 4 + 2, INK);
        block(cr, x - w / 2 + sway * r, y, w, size / 4, shade(leaves, -0.1 * r));
        block(cr, x - w / 2 + sway * r, y, w, 1, shade(leaves, 0.4));
    }
}

void pixelGirl(cairo_t* cr, int x, int foot, Color hair, Color dress, int bob, bool scared) {
    block(cr, x - 3, foot - 14 + bob, 7, 7, INK);
    block(cr, x - 2, foot - 13 + bob, 5, 5, 0xFFF6C7A1);
    block(cr, x - 3, foot - 15 + bob, 7, 3, hair);
    block(cr, x - 3, foot - 13 + bob, 1, 6, hair);
    block(cr, x + 3, foot - 13 + bob, 1, 6, hair);
    block(cr, x - 1, foot - 11 + bob, 1, 1, INK);
    block(cr, x + 1, foot - 11 + bob, 1, 1, INK);
    block(cr, x - 3, foot - 7 + bob, 7, 6, INK);
    block(cr, x - 2, foot - 7 + bob, 5, 5, dress);
    block(cr, x - 2, foot - 2, 1, 2, INK);
    block(cr, x + 2, foot - 2, 1, 2, INK);
    if (scared) {
        block(cr, x - 5, foot - 12 + bob, 2, 2, 0xFFF6C7A1);
        block(cr, x + 4, foot - 12 + bob, 2, 2, 0xFFF6C7A1);
    } else {
        block(cr, x - 4, foot - 6 + bob, 1, 3, 0xFFF6C7A1);
        block(cr, x + 4, foot - 6 + bob, 1, 3, 0xFFF6C7A1);
    }
}

void school(Output& out) {
    Canvas sky(W, H, true);
    for (int y = 0; y < H; y += 4)
        block(sky.cr(), 0, y, W, 4, Color::interpolate(0xFF7EC8F2, 0xFFFFD6E8, double(y) / H));
    for (int i = 0; i < 6; ++i) {
        block(sky.cr(), 20 + i * 52, 20 + (i % 2) * 14, 22, 6, PAPER);
        block(sky.cr(), 24 + i * 52, 16 + (i % 2) * 14, 12, 4, PAPER);
    }
    out.image("shared", "weeb/weebSky", sky);

    // The building stands on the pavement, in the middle of the stage.
    Canvas building(W, H, true);
    cairo_t* cr = building.cr();
    const int left = W / 2 - 80, top = PAVEMENT - 70;
    block(cr, left, top, 160, 70, INK);
    block(cr, left + 1, top + 1, 158, 69, 0xFFF2E6D0);
    block(cr, left + 60, top - 20, 40, 22, INK);
    block(cr, left + 61, top - 19, 38, 20, 0xFFF2E6D0);
    block(cr, left + 72, top - 16, 16, 14, INK);
    block(cr, left + 73, top - 15, 14, 12, PAPER);
    block(cr, left, top - 2, 160, 3, 0xFFC0504D);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 8; ++col) {
            block(cr, left + 8 + col * 19, top + 8 + row * 20, 11, 12, INK);
            block(cr, left + 9 + col * 19, top + 9 + row * 20, 9, 10, 0xFF8CC6E8);
            block(cr, left + 9 + col * 19, top + 9 + row * 20, 9, 2, PAPER);
        }
    out.image("shared", "weeb/weebSchool", building);

    Canvas street(W, H, true);
    cr = street.cr();
    block(cr, 0, PAVEMENT, W, 8, 0xFFC9B89A);
    block(cr, 0, PAVEMENT - 1, W, 1, INK);
    block(cr, 0, PAVEMENT + 8, W, 1, INK);
    block(cr, 0, PAVEMENT + 9, W, H - PAVEMENT - 9, 0xFF9A9AA8);
    block(cr, 0, PAVEMENT + 17, W, 2, 0xFFBDBDC9);
    for (int x = 0; x < W; x += 16)
        block(cr, x, PAVEMENT + 40, 8, 2, PAPER);
    out.image("shared", "weeb/weebStreet", street);

    // Shown at 0.8 and 1.4 times the stage width, six times larger.
    Canvas treesBack(W * 4 / 5, 104, true);
    for (int i = 0; i < 8; ++i)
        pixelTree(treesBack.cr(), 16 + i * 32, 102, 26, 0xFF5FA86A, 0);
    out.image("shared", "weeb/weebTreesBack", treesBack);

    // The big trees sway through 19 frames.
    Atlas trees;
    for (int i = 0; i < 19; ++i) {
        Canvas frame(W * 7 / 5, 264, true);
        const int sway = int(std::lround(std::sin(i * 2 * M_PI / 19) * 1.5));
        for (int t = 0; t < 5; ++t)
            pixelTree(frame.cr(), 42 + t * 90, 258, 70, 0xFF4F9A5E, sway);
        trees.addFrame("trees_" + std::to_string(i), std::move(frame));
    }
    out.packer("shared", "weeb/weebTrees", trees);

    Atlas petals;
    petals.addFrames("PETALS ALL", 8, W, H, [](cairo_t* cr, int i) {
        Dice dice(17);
        for (int p = 0; p < 30; ++p) {
            const double x0 = dice.range(0, W), y0 = dice.range(0, H), speed = dice.range(2, 5);
            const int x = int(x0 + i * speed) % W, y = int(y0 + i * speed * 0.7) % H;
            block(cr, x, y, 2, 1, 0xFFFFB7D5);
            block(cr, x + 1, y + 1, 1, 1, 0xFFFF8DBE);
        }
    }, true);
    out.sparrow("shared", "weeb/petals", petals);

    Atlas freaks;
    static const Color hair[4] = {0xFF5A3A22, 0xFFF2D16B, 0xFF2B2540, 0xFFE8A0C0};
    static const Color dress[4] = {0xFF4F6FB8, 0xFFE86D8C, 0xFF6FB86A, 0xFFB88BD9};
    for (int scared = 0; scared < 2; ++scared)
        // Placed 190 px down the stage: standing on the pavement they are 92 px down the frame.
        freaks.addFrames(scared ? "BG fangirls dissuaded" : "BG girls group", 30, 240, 100, [&](cairo_t* cr, int i) {
            const int bob = (i % 15) < 4 ? 1 : 0;
            for (int g = 0; g < 6; ++g)
                pixelGirl(cr, 20 + g * 40 + (i < 15 ? 0 : 1), 92, hair[g % 4], dress[g % 4], bob, scared);
        }, true);
    out.sparrow("shared", "weeb/bgFreaks", freaks);
}

// Enlarged six times about the frame's centre from (400, 200): the frame reaches from x -500 to
// 1660 and its ground starts 780 px down the stage, under the singers.
void schoolEvil(Output& out) {
    constexpr int EW = 360, EH = 260, GROUND = 205;
    Atlas atlas;
    atlas.addFrames("background 2", 6, EW, EH, [](cairo_t* cr, int i) {
        block(cr, 0, 0, EW, EH, 0xFF1A0A14);
        const int left = 183 - 80, top = GROUND - 70;
        block(cr, left, top, 160, 70, INK);
        block(cr, left + 1, top + 1, 158, 69, 0xFF4A1A2A);
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 3; ++row) {
                const bool lit = (col * 3 + row + i) % 5 == 0;
                block(cr, left + 9 + col * 19, top + 9 + row * 20, 9, 10, lit ? Color(0xFFFF3B5C) : Color(0xFF2A0A18));
            }
        block(cr, 0, GROUND, EW, EH - GROUND, 0xFF2A0A18);
        for (int x = (i * 7) % 20; x < EW; x += 20)
            block(cr, x, GROUND + 2 + (x / 20 % 3), 3, 20, 0xFF5C0F24);
    }, true);
    out.sparrow("shared", "weeb/animatedEvilSchool", atlas);
}

const Registration schoolJob{"stage-school", &school};
const Registration schoolEvilJob{"stage-school-evil", &schoolEvil};

} // namespace
} // namespace assetgen
