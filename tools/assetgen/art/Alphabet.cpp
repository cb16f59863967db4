// The letter atlas of the game's text sprite: bold menu letters, plain lower-case and capital
// letters, digits and a few symbols, three wobbling frames each.
#include "Atlas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

using namespace style;

constexpr int FRAMES = 3;
constexpr int BOLD_H = 70;     // every bold frame: rows of bold text are top-aligned
constexpr int PLAIN_H = 64;    // plain frames share a baseline 12 px above their bottom

void addBold(Atlas& atlas, const std::string& glyph, const std::string& prefix) {
    const int w = int(std::ceil(textWidth(glyph, 58))) + 16;
    atlas.addFrames(prefix, FRAMES, w, BOLD_H, [&](cairo_t* cr, int i) {
        cairo_translate(cr, w / 2.0, BOLD_H / 2.0);
        cairo_rotate(cr, (i - 1) * 0.035);
        bannerText(cr, glyph, 0, i == 1 ? -1 : 0, 58, PAPER, 7);
    });
}

// Plain glyphs stand on a shared baseline instead of being centred.
void addPlain(Atlas& atlas, const std::string& glyph, const std::string& prefix) {
    const int w = int(std::ceil(textWidth(glyph, 48))) + 10;
    atlas.addFrames(prefix, FRAMES, w, PLAIN_H, [&](cairo_t* cr, int i) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 48);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, glyph.c_str(), &ext);
        cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, PLAIN_H - 12 + (i == 1 ? -1 : 0));
        cairo_text_path(cr, glyph.c_str());
        cairo_set_line_width(cr, 4);
        setColor(cr, PAPER);
        cairo_stroke_preserve(cr);
        setColor(cr, INK);
        cairo_fill(cr);
    });
}

void alphabet(Output& out) {
    Atlas atlas;
    // First frame: shown for every symbol without a glyph of its own.
    addBold(atlas, "-", "hyphen");
    for (char c = 'A'; c <= 'Z'; ++c)
        addBold(atlas, std::string(1, c), std::string(1, c) + " bold");
    for (char c = 'a'; c <= 'z'; ++c)
        addPlain(atlas, std::string(1, c), std::string(1, c) + " lowercase");
    for (char c = 'A'; c <= 'Z'; ++c)
        addPlain(atlas, std::string(1, c), std::string(1, c) + " capital");
    for (char c = '0'; c <= '9'; ++c)
        addPlain(atlas, std::string(1, c), std::string(1, c));
    addPlain(atlas, ".", "period");
    addPlain(atlas, "'", "apostraphie");
    addPlain(atlas, "?", "question mark");
    addPlain(atlas, "!", "exclamation point");
    out.sparrow("default", "alphabet", atlas);
}

const Registration alphabetJob{"alphabet", &alphabet};

} // namespace
} // namespace assetgen
