#pragma once

#include "flx/util/Color.hpp"

#include <cairo.h>

#include <string>

// The house style: flat fills, one dark ink outline, a soft highlight on top, chunky type.
namespace assetgen::style {

using flx::Color;

constexpr Color INK = 0xFF1D1433;         // every outline
constexpr Color PAPER = 0xFFFFF8EC;       // off-white fills and text
constexpr double OUTLINE = 6;            // outline width of full-size art
constexpr double THIN = 3;                // outline width of small details

// The four lanes, left to right: purple, blue, green, red.
constexpr Color LANE[4] = {0xFFB45CE8, 0xFF3CC6F4, 0xFF46DB6E, 0xFFF45468};
enum Direction { LEFT = 0, DOWN = 1, UP = 2, RIGHT = 3 };

void setColor(cairo_t* cr, Color color);
// Lighter (amount > 0) or darker (amount < 0) by mixing with white or black.
Color shade(Color color, double amount);
// The same colour as a grey of equal brightness.
Color grey(Color color);

// Fills the current path, then strokes it with the ink outline; the path is consumed.
void fillOutlined(cairo_t* cr, Color fill, double outline = OUTLINE, Color line = INK);
// Fills the current path with a top-to-bottom gradient between the given extents, then outlines it.
void fillGradientOutlined(cairo_t* cr, Color top, Color bottom, double y0, double y1, double outline = OUTLINE);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle(cairo_t* cr, double cx, double cy, double radius);
// A star of `points` tips around (cx, cy).
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// The lane arrow (a fat chevron with a stem) centred at (cx, cy), `size` across, pointing `dir`.
void arrowPath(cairo_t* cr, double cx, double cy, double size, Direction dir);
// A rectangle filled with a vertical gradient, no outline (skies, walls).
void gradientRect(cairo_t* cr, double x, double y, double w, double h, Color top, Color bottom);

enum class Font { Heavy, Sans, Pixel };
// Adds the text's outline to the path, centred on (cx, cy); returns its advance width.
double textPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, Font font = Font::Heavy);
// The width of the text's ink at this size.
double textWidth(const std::string& text, double size, Font font = Font::Heavy);
// Chunky title text: fill, thick ink outline and a drop shadow.
void bannerText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Color fill,
                double outline = OUTLINE, Font font = Font::Heavy);

// Pixel art: an axis-aligned block of whole pixels.
void block(cairo_t* cr, int x, int y, int w, int h, Color color);
// Pixel text in the pixel font, unsmoothed, centred on (cx, cy).
void pixelText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Color fill, Color outline);

// Deterministic pseudo-random numbers for scattered details (stars, snow, windows).
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1) {}
    double next();                                    // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    int below(int n) { return int(next() * n); }

private:
    unsigned long long state_;
};

} // namespace assetgen::style
