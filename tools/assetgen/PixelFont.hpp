#pragma once

#include "flx/util/Color.hpp"

#include <cairo.h>

#include <string>

namespace assetgen {

// A 5 x 7 block font for pixel-art words and digits: A-Z, 0-9, '!' and '?'.
namespace pixelfont {

constexpr int GLYPH_W = 5;
constexpr int GLYPH_H = 7;

// Width in pixels of `text` with a 1 px gap between glyphs and a 1 px outline around.
int width(const std::string& text);
// Draws `text` with its top-left outline corner at (x, y): fill, light shine row, 1 px ink outline.
void draw(cairo_t* cr, const std::string& text, int x, int y, flx::Color fill, flx::Color ink);

} // namespace pixelfont
} // namespace assetgen
