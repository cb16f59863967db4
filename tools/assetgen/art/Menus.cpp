// Title, main menu, story menu and freeplay pictures.
#include "Atlas.hpp"
#include "Canvas.hpp"
#include "Output.hpp"
#include "Registry.hpp"
#include "Style.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

using namespace style;

// Sun rays from below the centre over a gradient, with a few soft stars: the menus' backdrop.
void backdrop(cairo_t* cr, int w, int h, Color top, Color bottom, Color ray) {
    // The gradient has to come first: callers give it opaque colours, so it would hide rays and
    // stars painted earlier.
    gradientRect(cr, 0, 0, w, h, top, bottom);
    const double cx = w / 2.0, cy = h * 1.1;
    // The half circle above the centre is cut into 18 wedges of 10 degrees, and the step of 2
    // fills nine of them, leaving equal gaps. A length of 2000 reaches past the corners: at 1286 x
    // 730 the farthest is about 1030 px from (643, 803). A much larger canvas would show where the
    // rays end.
    for (int i = 0; i < 18; i += 2) {
        const double a0 = M_PI + i * M_PI / 18, a1 = a0 + M_PI / 18;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 2000 * std::cos(a0), cy + 2000 * std::sin(a0));
        cairo_line_to(cr, cx + 2000 * std::cos(a1), cy + 2000 * std::sin(a1));
        cairo_close_path(cr);
        setColor(cr, ray);
        cairo_fill(cr);
    }
    Dice dice(42);
    for (int i = 0; i < 26; ++i) {
        // Stars keep to the upper 80% of the picture, and the two radius ranges, 8 to 18 and 3 to
        // 7, do not overlap, so the points stay distinct.
        star(cr, dice.range(0, w), dice.range(0, h * 0.8), dice.range(8, 18), dice.range(3, 7), 4, dice.range(0, 1));
        setColor(cr, 0x66FFFFFF);
        cairo_fill(cr);
    }
}

void backgrounds(Output& out) {
    // The size is given twice and must agree: backdrop places its gradient, rays and stars by its
    // arguments, not by the canvas.
    Canvas warm(1286, 730);
    backdrop(warm.cr(), 1286, 730, 0xFFFFC15E, 0xFFFF6F91, 0x33FFFFFF);
    out.image("default", "menuBG", warm);
    // Grey so that the run-time tint gives its colour.
    Canvas desat(1286, 730);
    backdrop(desat.cr(), 1286, 730, 0xFFE0E0E0, 0xFFA8A8A8, 0x33FFFFFF);
    out.image("default", "menuDesat", desat);
    Canvas blue(1280, 720);
    backdrop(blue.cr(), 1280, 720, 0xFF6FD3FF, 0xFF5B5BD6, 0x26FFFFFF);
    out.image("default", "menuBGBlue", blue);
}

void mainMenu(Output& out) {
    Atlas atlas;
    const char* entries[4] = {"story mode", "freeplay", "donate", "options"};
    const Color colors[4] = {0xFFFFD23F, 0xFF5FE3FF, 0xFF7CF07A, 0xFFFF8BD1};
    for (int e = 0; e < 4; ++e) {
        std::string label = entries[e];
        // The cast matters because toupper is undefined for negative values other than EOF, which
        // a plain char may hold.
        for (char& c : label)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        // The 60 px spare width also has to hold the outlines and the growth of the white frames,
        // whose text goes from size 92 to 96. The drawing callbacks refer to label and w, which
        // last only for this pass of the loop.
        const int w = int(textWidth(label, 92)) + 60;
        atlas.addFrames(std::string(entries[e]) + " basic", 3, w, 140, [&](cairo_t* cr, int i) {
            bannerText(cr, label, w / 2.0, 70 + (i == 1 ? -2 : 0), 92, colors[e], OUTLINE * 1.5);
        });
        atlas.addFrames(std::string(entries[e]) + " white", 3, w, 140, [&](cairo_t* cr, int i) {
            textPath(cr, label, w / 2.0, 70, 92 + i * 2);
            // This wide pale stroke goes under the banner text, whose outline is half as wide, so
            // a light rim remains around the ink.
            cairo_set_line_width(cr, OUTLINE * 3);
            setColor(cr, PAPER);
            cairo_stroke(cr);
            bannerText(cr, label, w / 2.0, 70, 92 + i * 2, PAPER, OUTLINE * 1.5);
        });
    }
    out.sparrow("default", "QVX_main_menu_assets", atlas);
}

void campaignUi(Output& out) {
    Atlas atlas;
    // The story menu sizes its difficulty selector from the atlas's first frame and shifts the
    // normal word 50 px further left than the others: easy and hard come first and as wide as
    // that frame, normal 100 px wider, so that all three words centre between the arrows.
    const char* words[3] = {"EASY", "NORMAL", "HARD"};
    const Color colors[3] = {0xFF7CF07A, 0xFFFFD23F, 0xFFFF5F7A};
    // The selector starts right of the first week's title and must end inside the screen: the
    // words and the titles are sized for that.
    const int narrow = int(std::max({textWidth("EASY", 48), textWidth("HARD", 48), textWidth("NORMAL", 48) - 100})) + 24;
    for (int d = 0; d < 3; ++d) {
        // Index 1 is NORMAL, so this test depends on the order of words, as colors does.
        const int w = d == 1 ? narrow + 100 : narrow;
        atlas.addFrames(words[d], 1, w, 100, [&](cairo_t* cr, int) { bannerText(cr, words[d], w / 2.0, 50, 48, colors[d]); });
    }
    atlas.addFrames("lock", 1, 100, 120, [](cairo_t* cr, int) {
        cairo_new_sub_path(cr);
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle,
        // which forms the shackle.
        cairo_arc(cr, 50, 50, 26, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 16);
        setColor(cr, INK);
        cairo_stroke(cr);
        // Stroking clears the path, so the arc is laid again. The 8 px grey line over the 16 px
        // ink line leaves 4 px of ink on either side.
        cairo_arc(cr, 50, 50, 26, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 8);
        setColor(cr, 0xFFB8B8C8);
        cairo_stroke(cr);
        // The body is painted after the shackle and starts at y = 50, where the arc ends, so it
        // hides the open ends.
        roundedRect(cr, 14, 50, 72, 60, 12);
        fillOutlined(cr, 0xFFFFD23F);
        circle(cr, 50, 78, 9);
        setColor(cr, INK);
        cairo_fill(cr);
    });
    auto arrow = [&](const std::string& prefix, Direction dir, bool pushed) {
        atlas.addFrames(prefix, pushed ? 2 : 1, 80, 100, [&](cairo_t* cr, int i) {
            cairo_save(cr);
            cairo_translate(cr, 40, 50);
            cairo_scale(cr, pushed ? 0.85 + 0.05 * i : 1, pushed ? 0.85 + 0.05 * i : 1);
            cairo_move_to(cr, dir == LEFT ? -26 : 26, 0);
            cairo_line_to(cr, dir == LEFT ? 24 : -24, -40);
            cairo_line_to(cr, dir == LEFT ? 24 : -24, 40);
            cairo_close_path(cr);
            // Cairo fixes path points as they are added, and restoring does not discard them. The
            // triangle therefore keeps its scaled size, while the outline is stroked unscaled and
            // is as thick on pushed arrows as on idle ones.
            cairo_restore(cr);
            fillOutlined(cr, pushed ? PAPER : Color(0xFFFFD23F));
        });
    };
    arrow("arrow left", LEFT, false);
    arrow("arrow push left", LEFT, true);
    arrow("arrow right", RIGHT, false);
    arrow("arrow push right", RIGHT, true);
    out.sparrow("default", "campaign_menu_UI_assets", atlas);

    // The index becomes the file number: TUTORIAL is written as week0, and WEEK 1 to WEEK 8 match
    // their own numbers.
    const char* titles[9] = {"TUTORIAL", "WEEK 1", "WEEK 2", "WEEK 3", "WEEK 4", "WEEK 5", "WEEK 6", "WEEK 7", "WEEK 8"};
    for (int week = 0; week < 9; ++week) {
        const int w = int(textWidth(titles[week], 54)) + 40;
        Canvas title(w, 96);
        bannerText(title.cr(), titles[week], w / 2.0, 48, 54, PAPER);
        out.image("default", "storymenu/week" + std::to_string(week), title);
    }
}

// The title places the sheet at (-150, -100): the margin keeps the whole logo on screen.
void logo(cairo_t* cr, double scale) {
    // The origin moves to the middle of the 1080 x 760 frame first, so scaling and tilting happen
    // about the logo's centre. The transform is not restored, so each call needs a context that
    // does not still carry an earlier one.
    cairo_translate(cr, 540, 380);
    cairo_scale(cr, scale, scale);
    cairo_rotate(cr, -0.06);
    star(cr, 0, 0, 300, 220, 14);
    fillOutlined(cr, 0xFFFF5FA8, OUTLINE * 2);
    star(cr, 0, 0, 250, 190, 14, 0.1);
    setColor(cr, 0xFFFFD23F);
    cairo_fill(cr);
    bannerText(cr, "ZINTRA", 0, -70, 120, PAPER, OUTLINE * 2);
    bannerText(cr, "MORV MOD", 0, 60, 100, 0xFF5FE3FF, OUTLINE * 2);
}

void title(Output& out) {
    Atlas bump;
    // The bump starts at full size and settles to 0.92. The frame size stays the same, so only the
    // drawing shrinks, not the sheet's placement.
    const double scales[4] = {1.0, 0.96, 0.93, 0.92};
    bump.addFrames("logo bumpin", 4, 1080, 760, [&](cairo_t* cr, int i) { logo(cr, scales[i]); });
    out.sparrow("default", "logoBumpin", bump);

    Atlas enter;
    const Color idle[3] = {0xFF5FE3FF, 0xFF8CEBFF, 0xFFB8F3FF};
    enter.addFrames("Press Enter to Begin", 3, 1100, 120, [&](cairo_t* cr, int i) {
        bannerText(cr, "PRESS ENTER TO BEGIN", 550, 60, 72, idle[i], OUTLINE * 1.3);
    });
    enter.addFrames("ENTER PRESSED", 2, 1100, 120, [](cairo_t* cr, int i) {
        bannerText(cr, "ENTER PRESSED", 550, 60, 72, i ? PAPER : Color(0xFFFFD23F), OUTLINE * 1.3);
    });
    out.sparrow("default", "titleEnter", enter);
}

// Each job builds its own canvases and atlases and uses nothing from the others, so their order
// does not matter.
const Registration backgroundsJob{"menu-backgrounds", &backgrounds};
const Registration mainMenuJob{"menu-main", &mainMenu};
const Registration campaignJob{"menu-campaign", &campaignUi};
const Registration titleJob{"menu-title", &title};

} // namespace
} // namespace assetgen
