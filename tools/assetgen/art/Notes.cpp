// The note skins: scrolling notes, hold pieces and ends, and the receptors with their pressed
// and confirm frames; the smooth skin, its week-6 variant and the pixel grid sheets.
#include "Atlas.hpp"
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <cmath>

namespace assetgen {
namespace {

using namespace style;

constexpr int NOTE = 160;          // frame side: lanes are 112 px apart at 0.7 scale
constexpr int CONFIRM = 200;       // the confirm glow reaches past the receptor
constexpr int HOLD_W = 52;
constexpr int HOLD_PIECE_H = 44;   // one step of hold at any speed, with overlap
constexpr int HOLD_END_H = 64;

const char* const COLOR_NAME[4] = {"purple", "blue", "green", "red"};
const char* const DIR_LOWER[4] = {"left", "down", "up", "right"};
const char* const DIR_UPPER[4] = {"LEFT", "DOWN", "UP", "RIGHT"};
// The hold-end prefix of the purple lane is spelled this way by the game.
const char* const HOLD_END[4] = {"pruple end hold", "blue hold end", "green hold end", "red hold end"};

struct Skin {
    Color lane[4];
    Color rim;          // ring between fill and outline
    bool blossom;       // a small flower on the note (week 6)
};

const Skin STANDARD{{LANE[0], LANE[1], LANE[2], LANE[3]}, PAPER, false};
const Skin WEEK6{{0xFFD58CF0, 0xFF8AD8F7, 0xFF8EEBA6, 0xFFF79AB0}, 0xFFFFE6F2, true};

// A note arrow: ink outline, light rim, coloured body with a shine.
void drawArrow(cairo_t* cr, double cx, double cy, double size, Direction dir, Color body, Color rim, bool blossom) {
    arrowPath(cr, cx, cy, size, dir);
    cairo_set_line_width(cr, OUTLINE * 2.2);
    setColor(cr, INK);
    cairo_stroke_preserve(cr);
    setColor(cr, rim);
    cairo_set_line_width(cr, OUTLINE * 1.1);
    cairo_stroke_preserve(cr);
    fillGradientOutlined(cr, shade(body, 0.25), shade(body, -0.2), cy - size / 2, cy + size / 2, 2);
    arrowPath(cr, cx, cy - size * 0.04, size * 0.55, dir);
    setColor(cr, Color(0x55FFFFFF));
    cairo_fill(cr);
    if (blossom) {
        star(cr, cx, cy, size * 0.14, size * 0.08, 5);
        fillOutlined(cr, 0xFFFFF3F8, 2);
    }
}

void addNotes(Atlas& atlas, const Skin& skin) {
    for (int lane = 0; lane < 4; ++lane) {
        atlas.addFrames(std::string(COLOR_NAME[lane]) + "0", 1, NOTE, NOTE, [&](cairo_t* cr, int) {
            drawArrow(cr, NOTE / 2.0, NOTE / 2.0, NOTE - 14, Direction(lane), skin.lane[lane], skin.rim, skin.blossom);
        });
        atlas.addFrames(std::string(COLOR_NAME[lane]) + " hold piece", 1, HOLD_W, HOLD_PIECE_H, [&](cairo_t* cr, int) {
            cairo_rectangle(cr, 10, -4, HOLD_W - 20, HOLD_PIECE_H + 8);
            fillOutlined(cr, skin.lane[lane], THIN);
            block(cr, 16, 0, 6, HOLD_PIECE_H, Color(0x66FFFFFF));
        });
        atlas.addFrames(HOLD_END[lane], 1, HOLD_W, HOLD_END_H, [&](cairo_t* cr, int) {
            const double r = (HOLD_W - 20) / 2.0;
            cairo_move_to(cr, 10, -4);
            cairo_line_to(cr, 10, HOLD_END_H - 4 - r);
            cairo_arc_negative(cr, HOLD_W / 2.0, HOLD_END_H - 4 - r, r, M_PI, 0);
            cairo_line_to(cr, HOLD_W - 10, -4);
            cairo_close_path(cr);
            fillOutlined(cr, skin.lane[lane], THIN);
            block(cr, 16, 0, 6, HOLD_END_H - 4 - int(r), Color(0x66FFFFFF));
        });
    }
    for (int lane = 0; lane < 4; ++lane) {
        const Direction dir = Direction(lane);
        atlas.addFrames(std::string("arrow") + DIR_UPPER[lane], 1, NOTE, NOTE, [&](cairo_t* cr, int) {
            drawArrow(cr, NOTE / 2.0, NOTE / 2.0, NOTE - 14, dir, 0xFF8A93A8, 0xFFC9CEDB, false);
        });
        // Pressed: the receptor squashes and takes a pale lane colour.
        atlas.addFrames(std::string(DIR_LOWER[lane]) + " press", 4, NOTE, NOTE, [&](cairo_t* cr, int i) {
            const double squash = 0.86 + 0.03 * i;
            drawArrow(cr, NOTE / 2.0, NOTE / 2.0, (NOTE - 14) * squash, dir, shade(skin.lane[lane], 0.45 - 0.05 * i),
                      skin.rim, false);
        });
        // Confirm: the note's colour bursts out with a fading halo.
        atlas.addFrames(std::string(DIR_LOWER[lane]) + " confirm", 4, CONFIRM, CONFIRM, [&](cairo_t* cr, int i) {
            const double c = CONFIRM / 2.0;
            const double halo = (NOTE - 14) * (0.62 + 0.06 * i);
            cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, halo * 0.3, c, c, halo);
            const Color g = shade(skin.lane[lane], 0.5);
            cairo_pattern_add_color_stop_rgba(glow, 0, g.red() / 255.0, g.green() / 255.0, g.blue() / 255.0,
                                              0.9 - 0.2 * i);
            cairo_pattern_add_color_stop_rgba(glow, 1, g.red() / 255.0, g.green() / 255.0, g.blue() / 255.0, 0);
            cairo_set_source(cr, glow);
            circle(cr, c, c, halo);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            drawArrow(cr, c, c, (NOTE - 14) * (1.06 - 0.02 * i), dir, shade(skin.lane[lane], 0.35 - 0.1 * i),
                      PAPER, skin.blossom);
        });
    }
}

void noteSkins(Output& out) {
    Atlas standard;
    addNotes(standard, STANDARD);
    out.sparrow("shared", "NOTE_assets", standard);
    Atlas week6;
    addNotes(week6, WEEK6);
    out.sparrow("shared", "weeb/NOTE_assets_week6", week6);
}

// The pixel arrow, pointing up, in a 17 px cell: '#' ink, 'o' body, '+' shine.
const char* const PIXEL_ARROW[17] = {
    "                 ",
    "        #        ",
    "       #+#       ",
    "      #++o#      ",
    "     #+ooo0#     ",
    "    #+ooooo0#    ",
    "   #+ooooooo0#   ",
    "  #+ooooooooo0#  ",
    "  ######ooo####  ",
    "       #ooo#     ",
    "       #ooo#     ",
    "       #ooo#     ",
    "       #ooo#     ",
    "       #0oo#     ",
    "       #000#     ",
    "       #####     ",
    "                 ",
};

void pixelArrow(cairo_t* cr, int cellX, int cellY, Direction dir, Color body, Color ink) {
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            const char c = PIXEL_ARROW[y][x];
            if (c == ' ')
                continue;
            // Rotate the up-pointing cell into the lane's direction.
            int px = x, py = y;
            if (dir == DOWN) { px = x; py = 16 - y; }
            if (dir == LEFT) { px = y; py = x; }
            if (dir == RIGHT) { px = 16 - y; py = x; }
            const Color color = c == '#' ? ink : c == '+' ? shade(body, 0.6) : c == '0' ? shade(body, -0.3) : body;
            block(cr, cellX + px, cellY + py, 1, 1, color);
        }
}

void pixelNotes(Output& out) {
    // Rows: receptors, notes (and first pressed frame), pressed, confirm, confirm.
    Canvas sheet(68, 85, true);
    cairo_t* cr = sheet.cr();
    for (int lane = 0; lane < 4; ++lane) {
        const Direction dir = Direction(lane);
        pixelArrow(cr, 17 * lane, 0, dir, 0xFF9AA1B4, INK);
        pixelArrow(cr, 17 * lane, 17, dir, LANE[lane], INK);
        pixelArrow(cr, 17 * lane, 34, dir, shade(LANE[lane], 0.5), INK);
        pixelArrow(cr, 17 * lane, 51, dir, shade(LANE[lane], 0.7), PAPER);
        pixelArrow(cr, 17 * lane, 68, dir, shade(LANE[lane], 0.3), shade(LANE[lane], 0.8));
    }
    out.image("shared", "weeb/arrow_pixel", sheet);

    // Cells 7 x 6: hold pieces, then hold ends.
    Canvas hold(28, 12, true);
    for (int lane = 0; lane < 4; ++lane) {
        const int x = 7 * lane;
        block(hold.cr(), x + 1, 0, 5, 6, INK);
        block(hold.cr(), x + 2, 0, 3, 6, LANE[lane]);
        block(hold.cr(), x + 2, 0, 1, 6, shade(LANE[lane], 0.5));
        block(hold.cr(), x + 1, 6, 5, 5, INK);
        block(hold.cr(), x + 2, 6, 3, 4, LANE[lane]);
        block(hold.cr(), x + 2, 6, 1, 3, shade(LANE[lane], 0.5));
    }
    out.image("shared", "weeb/arrow_pixel_hold", hold);
}

const Registration smooth{"notes", &noteSkins};
const Registration pixel{"notes-pixel", &pixelNotes};

} // namespace
} // namespace assetgen
