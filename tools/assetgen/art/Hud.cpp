// The play screen's pictures: health bar, countdown, ratings, combo and its digits, in the smooth
// style and as pixel art for the school stages.
#include "Canvas.hpp"
#include "Output.hpp"
#include "PixelFont.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

using namespace style;

// A word on a slight tilt, its canvas fitted around it.
Canvas word(const std::string& text, double size, Color fill, double tilt) {
    // Turning a word of width w by a small angle adds about w times the angle to its height. A
    // measured width of 500 at size 150 and tilt -0.05 gives w = 510 + 75 = 585 and h = int(165 +
    // 29.25) = 194.
    const int w = int(textWidth(text, size) * 1.02 + size * 0.5);
    const int h = int(size * 1.1 + w * std::abs(tilt));
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, tilt);
    bannerText(cr, text, 0, 0, size, fill, OUTLINE * 1.6);
    return canvas;
}

void hud(Output& out) {
    // The inner bar covers everything but a 4 px frame.
    Canvas bar(601, 19);
    // Each fill covers the middle of the one before, so the order matters: 2 px of ink and 2 px of
    // violet stay visible around the 593 x 11 dark centre.
    cairo_rectangle(bar.cr(), 0, 0, 601, 19);
    setColor(bar.cr(), INK);
    cairo_fill(bar.cr());
    cairo_rectangle(bar.cr(), 2, 2, 597, 15);
    setColor(bar.cr(), 0xFF4A3F66);
    cairo_fill(bar.cr());
    cairo_rectangle(bar.cr(), 4, 4, 593, 11);
    setColor(bar.cr(), 0xFF120C22);
    cairo_fill(bar.cr());
    out.image("shared", "healthBar", bar);

    out.image("shared", "ready", word("READY?", 150, 0xFFFFD23F, -0.05));
    out.image("shared", "set", word("SET", 170, 0xFF4FD1FF, 0.04));
    out.image("shared", "go", word("GO!", 210, 0xFF5CF07A, -0.06));

    out.image("shared", "sick", word("SICK!!", 110, 0xFFFF5FD2, -0.08));
    out.image("shared", "good", word("GOOD!", 100, 0xFF5FE3FF, -0.05));
    out.image("shared", "bad", word("BAD", 100, 0xFFB9B3C9, 0.03));
    out.image("shared", "shit", word("SHIT", 100, 0xFF9C6B47, 0.07));
    out.image("shared", "combo", word("COMBO", 76, PAPER, -0.04));

    const Color digitColor[10] = {0xFFFF6B6B, 0xFFFFA94D, 0xFFFFD43B, 0xFF8CE99A, 0xFF63E6BE,
                                  0xFF66D9E8, 0xFF74C0FC, 0xFFB197FC, 0xFFF783AC, 0xFFFFFFFF};
    for (int d = 0; d < 10; ++d) {
        // All ten digits get the same canvas whatever their shape, so one can replace another
        // without a change of size; 43 is half of the 86 px width.
        Canvas digit(86, 110);
        bannerText(digit.cr(), std::to_string(d), 43, 54, 96, digitColor[d], OUTLINE * 1.2);
        out.image("shared", "num" + std::to_string(d), digit);
    }
}

Canvas pixelWord(const std::string& text, Color fill) {
    // Text starts at (1, 1), so the measured width keeps one spare column on each side, and the
    // glyph height one row above and three below.
    Canvas canvas(pixelfont::width(text) + 2, pixelfont::GLYPH_H + 4, true);
    pixelfont::draw(canvas.cr(), text, 1, 1, fill, INK);
    return canvas;
}

void hudPixel(Output& out) {
    out.image("shared", "weeb/pixelUI/ready-pixel", pixelWord("READY?", 0xFFFFD23F));
    out.image("shared", "weeb/pixelUI/set-pixel", pixelWord("SET", 0xFF4FD1FF));
    out.image("shared", "weeb/pixelUI/date-pixel", pixelWord("GO!", 0xFF5CF07A));
    out.image("shared", "weeb/pixelUI/sick-pixel", pixelWord("SICK!", 0xFFFF5FD2));
    out.image("shared", "weeb/pixelUI/good-pixel", pixelWord("GOOD", 0xFF5FE3FF));
    out.image("shared", "weeb/pixelUI/bad-pixel", pixelWord("BAD", 0xFFB9B3C9));
    out.image("shared", "weeb/pixelUI/shit-pixel", pixelWord("SHIT", 0xFF9C6B47));
    out.image("shared", "weeb/pixelUI/combo-pixel", pixelWord("COMBO", PAPER));
    // Digits stay 7 px wide: they are drawn 43 px apart at six times their size.
    for (int d = 0; d < 10; ++d) {
        // There is no margin here, unlike in pixelWord: 7 x 6 = 42 px fits the 43 px step, while
        // an eighth column would make 48 and overlap the neighbour.
        Canvas digit(7, 9, true);
        pixelfont::draw(digit.cr(), std::to_string(d), 0, 0, PAPER, INK);
        out.image("shared", "weeb/pixelUI/num" + std::to_string(d) + "-pixel", digit);
    }
}

// Either job can run without the other: the two functions share nothing but the Output they are
// given, and their picture names differ.
const Registration hudJob{"hud", &hud};
const Registration hudPixelJob{"hud-pixel", &hudPixel};

} // namespace
} // namespace assetgen
