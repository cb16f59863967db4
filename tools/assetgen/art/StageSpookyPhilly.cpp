// The spooky house with its lightning frames, and the city with its train.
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

// The hall's floor starts 890 px down the picture and runs on under the singers' feet, 1075 down.
constexpr int HOUSE_W = 2000, HOUSE_H = 1200, HALL_FLOOR = 890;

// flash in [0, 1]: 0 is the normal night, 1 the brightest moment of a strike.
void spookyHouse(cairo_t* cr, double flash) {
    // The sky, the wall and the window panes are blended by flash, and the floor colour is derived
    // from the wall's, so the whole scene brightens together. A new part with a fixed colour would
    // stay at night level during a strike.
    const Color sky = Color::interpolate(0xFF1E1940, 0xFFCFC8FF, flash);
    gradientRect(cr, 0, 0, HOUSE_W, HOUSE_H, sky, Color::interpolate(0xFF2F2553, 0xFF8C83C4, flash));
    circle(cr, 1650, 180, 90);
    fillOutlined(cr, 0xFFFFF4C8);
    // Of the strike frames, 1.0, 0.55 and 0.8 show the bolt while 0.25 is afterglow only. It has
    // to be drawn before the house, which then hides it below the roof line, at about y 110 there.
    if (flash > 0.3) {
        cairo_move_to(cr, 1200, 0);
        cairo_line_to(cr, 1150, 200);
        cairo_line_to(cr, 1210, 210);
        cairo_line_to(cr, 1130, 460);
        setColor(cr, 0xFFFFFFFF);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    const Color wall = Color::interpolate(0xFF3A2F5E, 0xFF9D92D6, flash);
    const Color dark = shade(wall, -0.45);
    // The house: a wide hall with a gable and a staircase in the middle.
    cairo_move_to(cr, 80, HOUSE_H);
    cairo_line_to(cr, 80, 330);
    cairo_line_to(cr, 1000, 60);
    cairo_line_to(cr, 1920, 330);
    cairo_line_to(cr, 1920, HOUSE_H);
    cairo_close_path(cr);
    fillOutlined(cr, wall, OUTLINE * 1.5);
    for (int i = 0; i < 4; ++i) {
        const double x = 250 + i * 450;
        roundedRect(cr, x, 540, 160, 260, 60);
        fillOutlined(cr, Color::interpolate(0xFFFFC95C, 0xFFFFFFFF, flash));
        cairo_move_to(cr, x + 80, 540);
        cairo_line_to(cr, x + 80, 800);
        cairo_move_to(cr, x, 680);
        cairo_line_to(cr, x + 160, 680);
        cairo_set_line_width(cr, OUTLINE);
        setColor(cr, INK);
        cairo_stroke(cr);
    }
    // Painted over the lower wall. The rectangle overshoots the picture by 10 px at the sides and
    // the bottom, so that only its top outline shows.
    cairo_rectangle(cr, -10, HALL_FLOOR, HOUSE_W + 20, HOUSE_H - HALL_FLOOR + 10);
    fillOutlined(cr, dark, OUTLINE * 1.5);
    // The seams spread by 1.3 about the middle of the picture: one that starts at x 480 on the far
    // edge ends at 1000 - 520 * 1.3 = 324. They are collected into one path and stroked together
    // after the loop.
    for (int x = -240; x < HOUSE_W + 240; x += 120) {
        cairo_move_to(cr, x, HALL_FLOOR);
        cairo_line_to(cr, HOUSE_W / 2.0 + (x - HOUSE_W / 2.0) * 1.3, HOUSE_H);
    }
    cairo_set_line_width(cr, THIN);
    setColor(cr, shade(dark, -0.3));
    cairo_stroke(cr);
}

void spooky(Output& out) {
    Atlas atlas;
    atlas.addFrames("halloweem bg0", 1, HOUSE_W, HOUSE_H, [](cairo_t* cr, int) { spookyHouse(cr, 0); });
    // The brightness drops, flares up again and fades, which gives a flicker instead of an even
    // fade. The frame number indexes this array, so its length and the frame count below must
    // change together.
    const double strike[4] = {1.0, 0.55, 0.8, 0.25};
    atlas.addFrames("halloweem bg lightning strike", 4, HOUSE_W, HOUSE_H,
                    [&](cairo_t* cr, int i) { spookyHouse(cr, strike[i]); });
    out.sparrow("shared", "halloween_bg", atlas);
}

// Works in two modes. A negative onlyWindowsOf draws the buildings with dark windows; 0 to 4 draws
// just the glowing windows of that group on an otherwise empty canvas. The layers line up only if
// they are called with the same size and seed.
void skyline(cairo_t* cr, int w, int h, unsigned seed, bool lit, int onlyWindowsOf) {
    Dice dice(seed);
    int x = 0, building = 0;
    while (x < w) {
        const int bw = 120 + dice.below(140);
        const int top = 120 + dice.below(360);
        const Color body = building % 2 ? 0xFF2C3A63 : 0xFF253154;
        if (onlyWindowsOf < 0) {
            cairo_rectangle(cr, x, top, bw, h - top + 10);
            fillOutlined(cr, body, THIN);
        }
        // A window is drawn only if at least 10 px of wall remain to its right. The narrowest
        // building, 120 px, fits two per row: offsets 18 and 58 pass, while 98 + 24 is past the
        // limit of 110.
        for (int wy = top + 30; wy < h - 40; wy += 56)
            for (int wx = x + 18; wx + 24 < x + bw - 10; wx += 40) {
                // The group must be rolled for each window, even one that is then skipped. Rolling
                // fewer times in one mode would change the sizes of the buildings after it, and
                // the lights would no longer sit on the city's windows.
                const int group = dice.below(5);
                const bool on = lit ? group == onlyWindowsOf : false;
                if (onlyWindowsOf >= 0 && !on)
                    continue;
                cairo_rectangle(cr, wx, wy, 24, 32);
                static const Color glow[5] = {0xFFFFD36B, 0xFF7DF3FF, 0xFFFF8BD1, 0xFFB4FF7D, 0xFFFFA35C};
                setColor(cr, on ? glow[onlyWindowsOf] : Color(0xFF1A223D));
                cairo_fill(cr);
            }
        // Buildings stand 6 px apart. The last one may run over the right edge, where the canvas
        // cuts it off.
        x += bw + 6;
        ++building;
    }
}

void philly(Output& out) {
    Canvas sky(1600, 900);
    gradientRect(sky.cr(), 0, 0, 1600, 900, 0xFF3B2A73, 0xFFE6779B);
    Dice stars(3);
    for (int i = 0; i < 80; ++i) {
        circle(sky.cr(), stars.range(0, 1600), stars.range(0, 500), stars.range(1.5, 3.5));
        setColor(sky.cr(), 0xCCFFFFFF);
        cairo_fill(sky.cr());
    }
    out.image("shared", "philly/sky", sky);

    Canvas city(1800, 900);
    skyline(city.cr(), 1800, 900, 11, false, -1);
    out.image("shared", "philly/city", city);
    // Same size and seed as the city above. A window belongs to exactly one of the five groups, so
    // the pictures share out the windows without overlap.
    for (int i = 0; i < 5; ++i) {
        Canvas win(1800, 900);
        skyline(win.cr(), 1800, 900, 11, true, i);
        out.image("shared", "philly/win" + std::to_string(i), win);
    }

    // The embankment behind the tracks, and the rooftop the singers stand on: its edge 740 px
    // down the picture, their feet about 925 down.
    constexpr int ROOF = 740;
    Canvas behind(2400, 900);
    cairo_t* cr = behind.cr();
    cairo_rectangle(cr, -10, 620, 2420, 130);
    fillOutlined(cr, 0xFF4B3F5E);
    // The posts reach 10 px into the embankment, and the handrail drawn after them covers their
    // tops.
    for (int x = 0; x < 2400; x += 160) {
        cairo_rectangle(cr, x + 20, 570, 16, 60);
        fillOutlined(cr, 0xFF6A5C7F, THIN);
    }
    cairo_rectangle(cr, -10, 562, 2420, 14);
    fillOutlined(cr, 0xFF6A5C7F, THIN);
    cairo_rectangle(cr, -10, 724, 2420, 10);
    fillOutlined(cr, 0xFF8A8098, THIN);
    out.image("shared", "philly/behindTrain", behind);

    Canvas street(2400, 1050);
    cr = street.cr();
    cairo_rectangle(cr, -10, ROOF, 2420, 320);
    fillGradientOutlined(cr, 0xFF6E6480, 0xFF3C344C, ROOF, 1050);
    // The roof seams fan out by 1.4 around x 1200, which stays upright: the one at 200 ends at
    // 1200 - 1000 * 1.4 = -200.
    for (int x = -400; x < 2800; x += 200) {
        cairo_move_to(cr, x, ROOF);
        cairo_line_to(cr, 1200 + (x - 1200) * 1.4, 1050);
    }
    cairo_set_line_width(cr, THIN);
    setColor(cr, 0xFF2C2638);
    cairo_stroke(cr);
    // This edge strip spans y 728 to 748, covering the upper ends of the seams that start on ROOF.
    cairo_rectangle(cr, -10, ROOF - 12, 2420, 20);
    fillOutlined(cr, 0xFF9A8FAE, THIN);
    out.image("shared", "philly/street", street);

    // The wheels run on the rail, 420 px down, just behind the rooftop's edge.
    Canvas train(3200, 440);
    cr = train.cr();
    // Eight cars at a pitch of 400 fill the 3200 px exactly. Each is 388 wide with 6 px free on
    // either side, so neighbours are 12 px apart.
    for (int car = 0; car < 8; ++car) {
        const double x = car * 400 + 6;
        roundedRect(cr, x, 160, 388, 240, 26);
        fillGradientOutlined(cr, 0xFF9FD8E8, 0xFF4C8CA6, 160, 400);
        cairo_rectangle(cr, x, 290, 388, 26);
        fillOutlined(cr, 0xFFF2545B, THIN);
        for (int w = 0; w < 4; ++w) {
            roundedRect(cr, x + 24 + w * 90, 190, 66, 70, 10);
            fillOutlined(cr, 0xFFFFE9A8, THIN);
        }
        // The wheel centres lie 80 px from either end of the car (80 + 228 = 308 = 388 - 80). They
        // reach down to y 428, inside the 440 px canvas.
        for (int wheel = 0; wheel < 2; ++wheel) {
            circle(cr, x + 80 + wheel * 228, 400, 28);
            fillOutlined(cr, 0xFF2A2438);
        }
    }
    out.image("shared", "philly/train", train);
}

const Registration spookyJob{"stage-spooky", &spooky};
const Registration phillyJob{"stage-philly", &philly};

} // namespace
} // namespace assetgen
