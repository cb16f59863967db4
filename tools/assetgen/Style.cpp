/*
 * Provides the drawing vocabulary of the house style on a cairo context: colours, shapes, outlined
 * fills, text and repeatable random numbers. Shape functions such as star() only add to the
 * current path, which the caller then paints with a function such as fillOutlined(). The painting
 * functions leave their source colour, and any line width they set, on the context. Text goes
 * through textPath(), which selects its font on each call, so no caller depends on a font chosen
 * earlier.
 */
#include "Style.hpp"

#include <cmath>

namespace assetgen::style {

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0, c.alpha() / 255.0);
}

// The sign picks white or black and the magnitude is the share of it, so -0.25 asks for a quarter
// of the way to black. The target takes the colour's own alpha so that mixing does not shift
// transparency.
Color shade(Color color, double amount) {
    const Color target = amount > 0 ? Color(0xFFFFFFFF) : Color(0xFF000000);
    return Color::interpolate(color, target.withAlpha(color.alpha()), std::abs(amount));
}

// The weights add up to 1, so white stays 255. Pure green gives 150 and pure blue 28, matching how
// bright they look.
Color grey(Color c) {
    const int y = int(std::lround(0.3 * c.red() + 0.59 * c.green() + 0.11 * c.blue()));
    return Color::fromRGB(y, y, y, c.alpha());
}

void fillOutlined(cairo_t* cr, Color fill, double outline, Color line) {
    setColor(cr, fill);
    // The path is kept for the stroke, which is centred on it: an outline of 6 covers 3 units of
    // the fill and reaches 3 outside.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, outline);
    setColor(cr, line);
    cairo_stroke(cr);
}

void fillGradientOutlined(cairo_t* cr, Color top, Color bottom, double y0, double y1, double outline) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.red() / 255.0, top.green() / 255.0, top.blue() / 255.0,
                                      top.alphaFloat());
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.red() / 255.0, bottom.green() / 255.0, bottom.blue() / 255.0,
                                      bottom.alphaFloat());
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this one can be dropped before the
    // stroke.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, outline);
    setColor(cr, INK);
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap. A 40 x 10 box asked
    // for radius 8 gets 5, which rounds its short ends fully.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner. Between corners that same behaviour supplies the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    // Even steps are tips and odd steps are notches. Five points give ten vertices 36 degrees
    // apart, the first straight up because y grows downwards.
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The angle table is indexed by Direction, so its order must follow the enum: left is a quarter
// turn anticlockwise, down a half turn, up none, right a quarter turn clockwise.
void arrowPath(cairo_t* cr, double cx, double cy, double size, Direction dir) {
    // Drawn pointing up in a unit box, then turned.
    static const double angle[4] = {-M_PI / 2, M_PI, 0, M_PI / 2};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle[dir]);
    cairo_scale(cr, size / 2, size / 2);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -0.92);
    cairo_curve_to(cr, 0.08, -0.92, 0.14, -0.88, 0.2, -0.82);
    cairo_line_to(cr, 0.86, -0.16);
    cairo_curve_to(cr, 0.98, -0.04, 0.9, 0.16, 0.72, 0.16);
    cairo_line_to(cr, 0.3, 0.16);
    cairo_line_to(cr, 0.3, 0.74);
    cairo_curve_to(cr, 0.3, 0.88, 0.2, 0.94, 0.1, 0.94);
    cairo_line_to(cr, -0.1, 0.94);
    cairo_curve_to(cr, -0.2, 0.94, -0.3, 0.88, -0.3, 0.74);
    cairo_line_to(cr, -0.3, 0.16);
    cairo_line_to(cr, -0.72, 0.16);
    cairo_curve_to(cr, -0.9, 0.16, -0.98, -0.04, -0.86, -0.16);
    cairo_line_to(cr, -0.2, -0.82);
    cairo_curve_to(cr, -0.14, -0.88, -0.08, -0.92, 0, -0.92);
    cairo_close_path(cr);
    // Restoring resets the matrix but keeps the path, whose points were transformed as they were
    // added. An outline stroked afterwards therefore keeps its width at any arrow size. At size
    // 100 the unit is 50, so the tip lies 46 from the centre.
    cairo_restore(cr);
}

void gradientRect(cairo_t* cr, double x, double y, double w, double h, Color top, Color bottom) {
    // The rectangle joins the current path, so a path left over by the caller would be filled with
    // it.
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.red() / 255.0, top.green() / 255.0, top.blue() / 255.0,
                                      top.alphaFloat());
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.red() / 255.0, bottom.green() / 255.0, bottom.blue() / 255.0,
                                      bottom.alphaFloat());
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

void selectFont(cairo_t* cr, Font font, double size) {
    switch (font) {
    case Font::Heavy: cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD); break;
    case Font::Sans: cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD); break;
    case Font::Pixel: cairo_select_font_face(cr, "DotGothic16", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL); break;
    }
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, glyph shapes and advances scale evenly with the size instead of snapping to
    // the pixel grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    if (font == Font::Pixel)
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace

double textPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, Font font) {
    selectFont(cr, font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Cairo places text by its baseline origin, and the bearings lead from there to the ink box.
    // For ink 40 wide with bearing 2 and cx 100, the origin is 78 and the ink spans 80 to 120.
    // Height is centred the same way, so words with and without descenders get different
    // baselines.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    return ext.x_advance;
}

double textWidth(const std::string& text, double size, Font font) {
    // Measuring needs a context but no room to draw: path extents ignore the surface size, so 8 x
    // 8 serves any text.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 8, 8);
    cairo_t* cr = cairo_create(probe);
    textPath(cr, text, 0, 0, size, font);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_destroy(cr);
    cairo_surface_destroy(probe);
    return x1 - x0;
}

void bannerText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Color fill, double outline,
                Font font) {
    // The shadow offset grows with the type but never falls below 2: size 100 gives 6, size 20
    // gives 2 instead of 1.2.
    const double drop = std::max(2.0, size * 0.06);
    textPath(cr, text, cx + drop, cy + drop, size, font);
    cairo_set_line_width(cr, outline);
    setColor(cr, INK);
    // The shadow is filled and stroked alike, so it is as wide as the outlined letters above it.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    textPath(cr, text, cx, cy, size, font);
    cairo_set_line_width(cr, outline);
    setColor(cr, INK);
    // Stroking comes before filling, the reverse of fillOutlined(): the fill then covers the inner
    // half of the outline and thin letters keep their full shape.
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_fill(cr);
}

void block(cairo_t* cr, int x, int y, int w, int h, Color color) {
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, color);
    cairo_fill(cr);
}

void pixelText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Color fill, Color outline) {
    // The context may belong to a smooth canvas, so its antialiasing mode is put back at the end.
    const cairo_antialias_t was = cairo_get_antialias(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Eight copies shifted by one pixel form the outline; the fill goes on last, over their
    // middle.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            textPath(cr, text, std::round(cx) + dx, std::round(cy) + dy, size, Font::Pixel);
            setColor(cr, outline);
            cairo_fill(cr);
        }
    textPath(cr, text, std::round(cx), std::round(cy), size, Font::Pixel);
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_set_antialias(cr, was);
}

// The state wraps modulo 2^64, and the same seed gives the same sequence. The top 53 bits are used
// because the low bits of such a generator repeat soonest, and 53 bits fit a double exactly. The
// largest result is (2^53 - 1) / 2^53, so below(n) stays under a positive n.
double Dice::next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return double(state_ >> 11) / double(1ull << 53);
}

} // namespace assetgen::style
