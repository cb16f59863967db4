// The default stage: a back wall with lights, the wooden floor and the curtains.
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <cmath>

namespace assetgen {
namespace {

using namespace style;

void stageBack(Output& out) {
    Canvas canvas(2500, 1300);
    cairo_t* cr = canvas.cr();
    gradientRect(cr, 0, 0, 2500, 1300, 0xFF2B1E4F, 0xFF130D29);
    // Panels of the back wall.
    for (int x = 0; x < 2500; x += 250) {
        roundedRect(cr, x + 18, 160, 214, 900, 18);
        setColor(cr, 0xFF34265E);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, THIN);
        setColor(cr, 0xFF1A1238);
        cairo_stroke(cr);
    }
    // Spotlight cones from the rig.
    Dice dice(7);
    for (int i = 0; i < 6; ++i) {
        const double x = 260 + i * 400 + dice.range(-40, 40);
        cairo_move_to(cr, x - 30, 90);
        cairo_line_to(cr, x + 30, 90);
        cairo_line_to(cr, x + 260, 1300);
        cairo_line_to(cr, x - 260, 1300);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 90, 0, 1300);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.8, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.8, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The light rig.
    cairo_rectangle(cr, -10, 40, 2520, 36);
    fillOutlined(cr, 0xFF4D4466);
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, 225 + i * 400, 60, 80, 56, 12);
        fillOutlined(cr, 0xFF2A2438);
        circle(cr, 265 + i * 400, 100, 18);
        fillOutlined(cr, 0xFFFFF1B8, THIN);
    }
    // Speakers either side.
    for (double x : {120.0, 2140.0}) {
        roundedRect(cr, x, 700, 240, 420, 20);
        fillOutlined(cr, 0xFF221C30);
        circle(cr, x + 120, 820, 70);
        fillOutlined(cr, 0xFF3B3350);
        circle(cr, x + 120, 1010, 50);
        fillOutlined(cr, 0xFF3B3350);
    }
    out.image("shared", "stageback", canvas);
}

// The boards run towards the back wall; the singers stand on the front half, the speaker further
// back. The top of the picture is left clear: the floor meets the wall at y 126.
void stageFront(Output& out) {
    constexpr int W = 2400, H = 500, BACK = 126;
    Canvas canvas(W, H);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, -10, BACK, W + 20, H - BACK + 10);
    fillGradientOutlined(cr, 0xFF8A5634, 0xFFC08252, BACK, H);
    // Seams between boards: rows closer together towards the back, joints converging on the
    // middle of the wall.
    for (int row = 1; row < 9; ++row) {
        const double t = row / 9.0;
        const double y = BACK + (H - BACK) * t * t;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    for (int i = -12; i <= 12; ++i) {
        cairo_move_to(cr, W / 2.0 + i * 70, BACK);
        cairo_line_to(cr, W / 2.0 + i * 260, H);
    }
    cairo_set_line_width(cr, THIN);
    setColor(cr, 0xFF5A3420);
    cairo_stroke(cr);
    // The skirting where the floor meets the wall, and the shadow it casts.
    gradientRect(cr, 0, BACK, W, 40, 0x66000000, 0x00000000);
    cairo_rectangle(cr, -10, BACK - 12, W + 20, 14);
    fillOutlined(cr, 0xFF3A2A4E, THIN);
    out.image("shared", "stagefront", canvas);
}

void curtainSide(cairo_t* cr, double x0, double x1, double bottom) {
    const int folds = 5;
    const double w = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i) {
        const double x = x0 + i * w;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_curve_to(cr, x + w * 1.05, bottom * 0.5, x + w * 0.95, bottom * 0.8, x + w, bottom);
        cairo_line_to(cr, x, bottom);
        cairo_curve_to(cr, x - w * 0.05, bottom * 0.8, x + w * 0.05, bottom * 0.5, x, 0);
        cairo_close_path(cr);
        fillGradientOutlined(cr, i % 2 ? 0xFFC2273F : 0xFFA81E36, 0xFF5E0E22, 0, bottom);
    }
}

void stageCurtains(Output& out) {
    Canvas canvas(2800, 1500);
    cairo_t* cr = canvas.cr();
    curtainSide(cr, -20, 420, 1500);
    curtainSide(cr, 2380, 2820, 1500);
    // Valance with scallops across the top.
    cairo_move_to(cr, -10, 0);
    cairo_line_to(cr, 2810, 0);
    cairo_line_to(cr, 2810, 170);
    for (int i = 14; i >= 0; --i)
        cairo_arc(cr, i * 200 + 100, 170, 100, 0, M_PI);
    cairo_close_path(cr);
    fillGradientOutlined(cr, 0xFFD33A52, 0xFF8B1530, 0, 270);
    cairo_rectangle(cr, -10, 140, 2820, 22);
    fillOutlined(cr, 0xFFF2C14E, THIN);
    out.image("shared", "stagecurtains", canvas);
}

const Registration back{"stage-default-back", &stageBack};
const Registration front{"stage-default-front", &stageFront};
const Registration curtains{"stage-default-curtains", &stageCurtains};

} // namespace
} // namespace assetgen
