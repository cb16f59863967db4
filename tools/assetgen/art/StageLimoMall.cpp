// The limo ride at sunset with its dancers, and the mall at Christmas with its crowds, tree and
// its evil version.
#include "Atlas.hpp"
#include "Canvas.hpp"
#include "Figures.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <cmath>

namespace assetgen {
namespace {

using namespace style;
using figures::Look;

// Without the raised cabin the roof is flat, at a quarter of the height: a stage to stand on.
void limoBody(cairo_t* cr, double x, double y, double w, double h, Color paint, int frame, bool cabin = true) {
    // The body runs from 0.25 to 0.8 of h, and the wheels below are centred on its lower edge.
    // Callers that put something on the roof must allow for that quarter: y 150 with h 400 puts
    // the roof at 250.
    roundedRect(cr, x, y + h * 0.25, w, h * 0.55, h * 0.2);
    fillGradientOutlined(cr, shade(paint, 0.3), shade(paint, -0.25), y + h * 0.25, y + h * 0.8);
    // With a cabin the windows span 0.05 to 0.27 of h, inside the cabin's 0 to 0.35. Without one
    // they drop to 0.33, below the roof line at 0.25, so that nothing sticks up from the flat
    // roof.
    const double windows = cabin ? y + h * 0.05 : y + h * 0.33;
    if (cabin) {
        roundedRect(cr, x + w * 0.2, y, w * 0.5, h * 0.35, h * 0.12);
        fillOutlined(cr, shade(paint, 0.15));
    }
    // The windows start at 0.23 of w and the last ends at 0.23 + 3 * 0.115 + 0.1 = 0.675, within
    // the cabin's 0.2 to 0.7. Moving or narrowing the cabin means changing these factors too.
    for (int i = 0; i < 4; ++i) {
        roundedRect(cr, x + w * (0.23 + i * 0.115), windows, w * 0.1, h * 0.22, 8);
        fillOutlined(cr, 0xFF3A2E5C, THIN);
    }
    for (double wx : {0.15, 0.82}) {
        circle(cr, x + w * wx, y + h * 0.8, h * 0.17);
        fillOutlined(cr, 0xFF221C30);
        // The spoke is drawn around the origin, which is moved to the hub first so that it turns
        // about the wheel's centre. The restore drops the shift and turn again; otherwise the
        // second wheel would be placed in the first one's rotated space.
        cairo_save(cr);
        cairo_translate(cr, x + w * wx, y + h * 0.8);
        // The angle is in radians. The bar looks the same after half a turn (3.14), so when four
        // frames repeat, the step from frame 3 at 2.7 back to 0 reads as a further 0.44 forwards,
        // not as a jump back.
        cairo_rotate(cr, frame * 0.9);
        cairo_rectangle(cr, -h * 0.1, -h * 0.02, h * 0.2, h * 0.04);
        setColor(cr, 0xFF8A8399);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void limo(Output& out) {
    Canvas sunset(2400, 1100);
    cairo_t* cr = sunset.cr();
    gradientRect(cr, 0, 0, 2400, 1100, 0xFF5A2E86, 0xFFFF9A6B);
    circle(cr, 1200, 760, 260);
    fillOutlined(cr, 0xFFFFD37A, 0);
    for (int i = 0; i < 7; ++i) {
        cairo_rectangle(cr, 0, 640 + i * 40, 2400, 14 + i * 2);
        setColor(cr, 0x66FF9A6B);
        cairo_fill(cr);
    }
    // The ground comes after the sun and the haze because it has to cover them: the sun reaches
    // from y 500 to 1020 and the last haze band from 880 to 906, while the ground starts at 900.
    cairo_rectangle(cr, 0, 900, 2400, 200);
    setColor(cr, 0xFF3B1E56);
    cairo_fill(cr);
    out.image("shared", "limo/limoSunset", sunset);

    Atlas bgLimo;
    bgLimo.addFrames("background limo pink", 4, 2200, 360, [](cairo_t* cr, int i) {
        limoBody(cr, 10, 20 + (i % 2) * 2, 2180, 320, 0xFFF28CC7, i);
    });
    out.sparrow("shared", "limo/bgLimo", bgLimo);

    Atlas dancer;
    const Look look{0xFFF6C7A1, 0xFFFFE066, 0xFFFF5FA8, 0xFF4A2B6B};
    // Two halves of 15 frames, the second swinging the other way. Frame 7 has a bob of about 0.99,
    // giving 0.01 and 0.99 as the last two arguments; frame 22 has the same bob but gives 0.01 and
    // -0.99.
    dancer.addFrames("bg dancer sketch PINK", 30, 300, 420, [&](cairo_t* cr, int i) {
        const double phase = (i % 15) / 15.0;
        const double bob = std::sin(phase * M_PI);
        figures::bystander(cr, 150, 410, 280, look, 1 - bob, i < 15 ? bob * 2 - 1 : 1 - bob * 2);
    });
    out.sparrow("shared", "limo/limoDancer", dancer);

    Atlas drive;
    // The singers stand on its roof, 250 px down.
    drive.addFrames("Limo stage", 4, 2400, 560, [](cairo_t* cr, int i) {
        // Odd frames sit 3 px lower, which makes the ride shake. The roof is then at 253 instead
        // of 250.
        limoBody(cr, 20, 150 + (i % 2) * 3, 2360, 400, 0xFFB84DE0, i, false);
    });
    out.sparrow("shared", "limo/limoDrive", drive);

    Canvas car(800, 260);
    // From here cr draws on the car. The sunset was already written out above, so nothing more may
    // be meant for it.
    cr = car.cr();
    roundedRect(cr, 10, 90, 780, 120, 50);
    fillGradientOutlined(cr, 0xFFFF6B6B, 0xFFB2283A, 90, 210);
    roundedRect(cr, 200, 20, 360, 110, 40);
    fillOutlined(cr, 0xFFFF8787);
    roundedRect(cr, 240, 40, 130, 70, 14);
    roundedRect(cr, 390, 40, 130, 70, 14);
    fillOutlined(cr, 0xFF3A2E5C, THIN);
    for (double wx : {160.0, 640.0}) {
        circle(cr, wx, 210, 44);
        fillOutlined(cr, 0xFF221C30);
    }
    out.image("shared", "limo/fastCarLol", car);
}

void snowfield(cairo_t* cr, int w, int h, Color snow, unsigned seed) {
    cairo_move_to(cr, -10, h);
    cairo_line_to(cr, -10, 60);
    // Each hump is 200 px wide, starts and ends at y 60 and peaks at y 30. The loop runs past w on
    // purpose: the last hump ends at w + 400 when w is a multiple of 200, so the slanting line
    // back to the bottom corner stays outside the picture.
    for (int x = 0; x <= w + 200; x += 200)
        cairo_curve_to(cr, x + 60, 20, x + 140, 20, x + 200, 60);
    cairo_line_to(cr, w + 10, h);
    cairo_close_path(cr);
    fillOutlined(cr, snow);
    Dice dice(seed);
    // The number of specks follows the width: 75 for 3000 px, 60 for 2400. They start at y 90 with
    // a radius of at most 10, which keeps them below the crest line at 60.
    for (int i = 0; i < w / 40; ++i) {
        circle(cr, dice.range(0, w), dice.range(90, h), dice.range(4, 10));
        setColor(cr, shade(snow, -0.08));
        cairo_fill(cr);
    }
}

void tree(cairo_t* cr, double cx, double top, double w, double h, Color needles, Color bauble, bool evil) {
    cairo_rectangle(cr, cx - w * 0.06, top + h * 0.85, w * 0.12, h * 0.15);
    fillOutlined(cr, 0xFF6B3F22);
    // Tiers are painted from the top down, each over the foot of the one before. A tier is 0.32 of
    // h tall but the next starts only 0.2 further down, so they overlap by 0.12. The last one ends
    // at 0.97, leaving the trunk's foot visible.
    for (int tier = 0; tier < 4; ++tier) {
        const double t0 = top + h * (0.05 + tier * 0.2), t1 = t0 + h * 0.32;
        const double half = w * (0.22 + tier * 0.09);
        cairo_move_to(cr, cx, t0);
        cairo_line_to(cr, cx + half, t1);
        // The evil tree gets a jagged hem, walked from right to left: odd k drop 30 px, even k
        // stay on t1. In C++ -3 % 2 is -1, which still counts as true, so the left half is jagged
        // like the right.
        if (evil)
            for (int k = 4; k >= -4; --k)
                cairo_line_to(cr, cx + half * k / 4.0, t1 + (k % 2 ? 30 : 0));
        cairo_line_to(cr, cx - half, t1);
        cairo_close_path(cr);
        fillOutlined(cr, shade(needles, -0.08 * tier));
    }
    Dice dice(evil ? 5 : 9);
    // Baubles may stray further sideways the lower they hang: 0.19 of w at the highest position,
    // about 0.47 at the lowest. Every third one, starting with the first, is yellow whatever
    // colour was passed in.
    for (int i = 0; i < 22; ++i) {
        const double y = top + h * dice.range(0.2, 0.82);
        const double spread = w * (0.1 + (y - top) / h * 0.45);
        circle(cr, cx + dice.range(-spread, spread), y, w * 0.025);
        fillOutlined(cr, i % 3 ? bauble : Color(0xFFFFE066), THIN);
    }
    star(cr, cx, top + h * 0.04, w * 0.08, w * 0.035, evil ? 7 : 5);
    fillOutlined(cr, evil ? Color(0xFFB21F2D) : Color(0xFFFFD84D));
}

// Draws one moment of the bounce, with frame running from 0 to 1. The dice start again from the
// same seed on each call and are rolled equally often, so each person keeps the same look and
// place from frame to frame. A roll that depended on frame would reshuffle the crowd.
void crowd(cairo_t* cr, int w, int h, int rows, int perRow, double frame, unsigned seed) {
    Dice dice(seed);
    static const Color shirts[6] = {0xFFE85D75, 0xFF5DB6E8, 0xFF7CD67C, 0xFFF2B84B, 0xFFB07CF2, 0xFFF28CC7};
    static const Color hairs[4] = {0xFF3B2A1A, 0xFFF2D16B, 0xFF8A3B1F, 0xFF1D1433};
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < perRow; ++i) {
            const Look look{dice.next() < 0.5 ? Color(0xFFF6C7A1) : Color(0xFFB07A52), hairs[dice.below(4)],
                            shirts[dice.below(6)], 0xFF3C3454};
            // Odd rows shift by half a slot, so their people stand in the gaps of the row behind.
            // Later rows are larger, lower and painted on top, which puts them in front.
            const double x = (i + 0.5 + (row % 2) * 0.5) * w / double(perRow) + dice.range(-20, 20);
            const double size = h * (0.4 + row * 0.1);
            // The random part gives each person a slightly different height in the bounce. At
            // frame 0 the bob is 0.8 to 1, at 0.25 it is 0.4 to 0.6, and from 0.75 on the clamp
            // holds it at 0, so the crowd comes to rest.
            const double bob = std::max(0.0, 1 - frame * 1.6 - dice.range(0, 0.2));
            figures::bystander(cr, x, h * (0.55 + row * 0.22), size, look, bob, bob * 2 - 1);
        }
}

void mall(Output& out) {
    // Wide enough to fill the view behind the player, far right in the mall.
    constexpr int WALLS_W = 3600;
    Canvas walls(WALLS_W, 1500);
    cairo_t* cr = walls.cr();
    gradientRect(cr, 0, 0, WALLS_W, 1500, 0xFF5B2440, 0xFF2A1830);
    for (int x = 100; x < WALLS_W; x += 400) {
        cairo_rectangle(cr, x, 0, 80, 1500);
        fillOutlined(cr, 0xFF7A3355);
    }
    // x / 140 is the number of the lamp: odd ones hang 40 px lower and are yellow, even ones are
    // blue.
    for (int x = 0; x < WALLS_W; x += 140) {
        circle(cr, x + 70, 120 + (x / 140 % 2) * 40, 16);
        fillOutlined(cr, x / 140 % 2 ? 0xFFFFE066 : 0xFF7DF3FF, THIN);
    }
    out.image("shared", "christmas/bgWalls", walls);

    Canvas escalator(2600, 1300);
    cr = escalator.cr();
    for (double x : {500.0, 1800.0}) {
        cairo_move_to(cr, x, 1300);
        cairo_line_to(cr, x + 400, 1300);
        cairo_line_to(cr, x + 700, 500);
        cairo_line_to(cr, x + 300, 500);
        cairo_close_path(cr);
        fillGradientOutlined(cr, 0xFFB6B2C8, 0xFF6C6884, 500, 1300);
    }
    // Drawn after the ramps to hide their upper ends, which stop at y 500 in the middle of this
    // beam.
    cairo_rectangle(cr, -10, 480, 2620, 40);
    fillOutlined(cr, 0xFFE3D7F0);
    out.image("shared", "christmas/bgEscalator", escalator);

    Canvas christmasTree(700, 1400);
    tree(christmasTree.cr(), 350, 10, 680, 1380, 0xFF2F9E5A, 0xFFE8475E, false);
    out.image("shared", "christmas/christmasTree", christmasTree);

    Atlas upper;
    upper.addFrames("Upper Crowd Bob", 5, 2000, 500, [](cairo_t* cr, int i) { crowd(cr, 2000, 500, 1, 9, i / 4.0, 21); });
    out.sparrow("shared", "christmas/upperBop", upper);
    Atlas bottom;
    bottom.addFrames("Bottom Level Boppers", 5, 2600, 700, [](cairo_t* cr, int i) { crowd(cr, 2600, 700, 2, 7, i / 4.0, 33); });
    out.sparrow("shared", "christmas/bottomBop", bottom);

    Atlas santa;
    santa.addFrames("santa idle in fear", 8, 520, 720, [](cairo_t* cr, int i) {
        // The figure and the white shape below share this offset. Leaving it out of one of them
        // would make the two slide apart as the frames alternate.
        const double shake = (i % 2 ? 4 : -4);
        figures::bystander(cr, 260 + shake, 710, 660, {0xFFF6C7A1, 0xFFFFFFFF, 0xFFE03A3E, 0xFFE03A3E}, 0.2, 0.6);
        cairo_move_to(cr, 200 + shake, 230);
        cairo_curve_to(cr, 200 + shake, 330, 320 + shake, 330, 320 + shake, 230);
        fillOutlined(cr, 0xFFFFFFFF, THIN);
    });
    out.sparrow("shared", "christmas/santa", santa);

    Canvas snow(3000, 400);
    snowfield(snow.cr(), 3000, 400, 0xFFF4F7FF, 4);
    out.image("shared", "christmas/fgSnow", snow);
}

void mallEvil(Output& out) {
    Canvas bg(2800, 1500);
    cairo_t* cr = bg.cr();
    gradientRect(cr, 0, 0, 2800, 1500, 0xFF0D0714, 0xFF3A0A16);
    Dice dice(13);
    // The strokes rise from the bottom edge to somewhere between y 500 and 900. That is below the
    // red disc, which ends at y 440.
    for (int i = 0; i < 24; ++i) {
        const double x = dice.range(0, 2800);
        cairo_move_to(cr, x, 1500);
        cairo_line_to(cr, x + dice.range(-60, 60), 900 - dice.range(0, 400));
        cairo_set_line_width(cr, dice.range(10, 24));
        setColor(cr, 0xFF1A0E18);
        cairo_stroke(cr);
    }
    circle(cr, 2100, 300, 140);
    fillOutlined(cr, 0xFFB21F2D);
    out.image("shared", "christmas/evilBG", bg);

    Canvas evilTree(800, 1500);
    tree(evilTree.cr(), 400, 20, 760, 1460, 0xFF1F3A2A, 0xFFB21F2D, true);
    out.image("shared", "christmas/evilTree", evilTree);

    Canvas snow(2400, 400);
    snowfield(snow.cr(), 2400, 400, 0xFFC9B8C8, 8);
    out.image("shared", "christmas/evilSnow", snow);
}

// Nothing here calls the drawing functions directly: each is handed over by pointer when these
// objects are constructed.
const Registration limoJob{"stage-limo", &limo};
const Registration mallJob{"stage-mall", &mall};
const Registration mallEvilJob{"stage-mall-evil", &mallEvil};

} // namespace
} // namespace assetgen
