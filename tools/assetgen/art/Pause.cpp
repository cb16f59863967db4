// The alternate pause screen's background and its two buttons (one frame each: idle, selected).
#include "Atlas.hpp"
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <string>

namespace assetgen {
namespace {

using namespace style;

// Draws the box, the highlight and the label. The 168 by 64 box sits 6 px in from the edges of the
// 180 by 76 canvas (6 + 168 + 6 = 180), which leaves the outline room so it isn't cut off.
Canvas button(const std::string& label, Color fill) {
    Canvas canvas(180, 76);
    roundedRect(canvas.cr(), 6, 6, 168, 64, 20);
    fillOutlined(canvas.cr(), fill);
    roundedRect(canvas.cr(), 16, 12, 148, 14, 7);
    setColor(canvas.cr(), Color(0x55FFFFFF));
    cairo_fill(canvas.cr());
    bannerText(canvas.cr(), label, 90, 40, 34, PAPER, 5);
    return canvas;
}

void pause(Output& out) {
    Canvas bg(1280, 720);
    cairo_t* cr = bg.cr();
    gradientRect(cr, 0, 0, 1280, 720, 0xE61D1433, 0xE63A2566);
    // Each stripe leans 720 px to the right over the 720 px height. The first therefore starts at
    // -720, to reach the top left corner. Stripes are 40 px wide at a pitch of 80, so gaps and
    // stripes match.
    for (int x = -720; x < 1280; x += 80) {
        cairo_move_to(cr, x, 720);
        cairo_line_to(cr, x + 720, 0);
        cairo_line_to(cr, x + 760, 0);
        cairo_line_to(cr, x + 40, 720);
        cairo_close_path(cr);
        setColor(cr, Color(0x14FFFFFF));
        cairo_fill(cr);
    }
    bannerText(cr, "PAUSED", 640, 110, 110, 0xFFFFD23F, OUTLINE * 1.6);
    out.image("shared", "pauseAlt/pauseBG", bg);

    Atlas ui;
    ui.addFrame("bluereplay0000", button("REPLAY", 0xFF3C8CF4));
    ui.addFrame("yellowreplay0000", button("REPLAY", 0xFFF4B83C));
    ui.addFrame("bluecancel0000", button("CANCEL", 0xFF3C8CF4));
    ui.addFrame("cancelyellow0000", button("CANCEL", 0xFFF4B83C));
    out.sparrow("shared", "pauseAlt/pauseUI", ui);
}

const Registration pauseJob{"pause-alt", &pause};

} // namespace
} // namespace assetgen
