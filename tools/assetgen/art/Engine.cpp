// Pictures of the engine itself, read by path: the transition tile and cover, and the chart
// editor's widget skins.
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <cmath>

namespace assetgen {
namespace {

using namespace style;

void engineImage(Output& out, const std::string& path, const Canvas& canvas) {
    out.engineFile("assets/engine/" + path, canvas.png(), AssetType::Image);
}

void transition(Output& out) {
    Canvas diamond(32, 32);
    cairo_move_to(diamond.cr(), 16, 0);
    cairo_line_to(diamond.cr(), 32, 16);
    cairo_line_to(diamond.cr(), 16, 32);
    cairo_line_to(diamond.cr(), 0, 16);
    cairo_close_path(diamond.cr());
    setColor(diamond.cr(), 0xFFFFFFFF);
    cairo_fill(diamond.cr());
    engineImage(out, "transition/diamond.png", diamond);

    // White so the engine can colour it: opaque below, a soft edge fading out over the top quarter.
    Canvas cover(4, 512);
    cairo_rectangle(cover.cr(), 0, 0, 4, 512);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 128);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
    cairo_set_source(cover.cr(), p);
    cairo_fill(cover.cr());
    cairo_pattern_destroy(p);
    engineImage(out, "transition/cover.png", cover);
}

// A bevelled plate: the skin of buttons, tabs, fields and panels (nine-slice with 6 px corners).
void plate(cairo_t* cr, double x, double y, double w, double h, Color fill) {
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColor(cr, 0xFF4A4458);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 3, y + 1.5);
    cairo_line_to(cr, x + w - 3, y + 1.5);
    setColor(cr, Color(0x99FFFFFF));
    cairo_stroke(cr);
}

void widgets(Output& out) {
    // Button: normal, hover, pressed, stacked.
    Canvas button(80, 60);
    const Color states[3] = {0xFFE4E0EC, 0xFFF4F1FA, 0xFFC4BED2};
    for (int s = 0; s < 3; ++s)
        plate(button.cr(), 0, s * 20, 80, 20, states[s]);
    engineImage(out, "ui/button.png", button);

    // Tab: inactive, active.
    Canvas tab(80, 40);
    plate(tab.cr(), 0, 0, 80, 20, 0xFFB8B2C8);
    plate(tab.cr(), 0, 20, 80, 20, 0xFFF4F1FA);
    engineImage(out, "ui/tab.png", tab);

    Canvas panel(24, 24);
    plate(panel.cr(), 0, 0, 24, 24, 0xFFD9D5E3);
    engineImage(out, "ui/panel.png", panel);

    Canvas input(24, 24);
    plate(input.cr(), 0, 0, 24, 24, 0xFFFFFFFF);
    engineImage(out, "ui/input.png", input);

    // Check box: empty, checked, side by side.
    Canvas check(32, 16);
    for (int s = 0; s < 2; ++s) {
        plate(check.cr(), s * 16, 0, 16, 16, 0xFFFFFFFF);
        if (s) {
            cairo_move_to(check.cr(), 19.5, 8);
            cairo_line_to(check.cr(), 23, 12);
            cairo_line_to(check.cr(), 29, 3.5);
            cairo_set_line_width(check.cr(), 2.5);
            setColor(check.cr(), 0xFF2E9E52);
            cairo_stroke(check.cr());
        }
    }
    engineImage(out, "ui/checkbox.png", check);

    // Numeric stepper buttons: plus, minus.
    Canvas stepper(32, 16);
    for (int s = 0; s < 2; ++s) {
        plate(stepper.cr(), s * 16, 0, 16, 16, 0xFFE4E0EC);
        cairo_move_to(stepper.cr(), s * 16 + 4, 8);
        cairo_line_to(stepper.cr(), s * 16 + 12, 8);
        if (s == 0) {
            cairo_move_to(stepper.cr(), 8, 4);
            cairo_line_to(stepper.cr(), 8, 12);
        }
        cairo_set_line_width(stepper.cr(), 2);
        setColor(stepper.cr(), INK);
        cairo_stroke(stepper.cr());
    }
    engineImage(out, "ui/stepper.png", stepper);

    // Drop-down opener.
    Canvas dropdown(20, 20);
    plate(dropdown.cr(), 0, 0, 20, 20, 0xFFE4E0EC);
    cairo_move_to(dropdown.cr(), 5, 8);
    cairo_line_to(dropdown.cr(), 15, 8);
    cairo_line_to(dropdown.cr(), 10, 14);
    cairo_close_path(dropdown.cr());
    setColor(dropdown.cr(), INK);
    cairo_fill(dropdown.cr());
    engineImage(out, "ui/dropdown.png", dropdown);
}

const Registration transitionJob{"engine-transition", &transition};
const Registration widgetsJob{"engine-widgets", &widgets};

} // namespace
} // namespace assetgen
