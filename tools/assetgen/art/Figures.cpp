/*
 * Paints one crowd figure from back to front, so later parts hide the inner ends of earlier ones.
 * The order is legs, arms, a body over the shoulders, then the head. Body lengths are multiples of
 * a tenth of the height, with negative y running up from the feet.
 */
#include "Figures.hpp"

#include "Style.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::figures {

using namespace style;

void bystander(cairo_t* cr, double x, double footY, double height, const Look& look, double bob, double arms) {
    const double u = height / 10;           // body unit
    const double squash = 1 - 0.08 * bob;
    const double line = std::clamp(u * 0.1, 2.0, OUTLINE);
    cairo_save(cr);
    // The origin moves to the feet before scaling, so a bob of 1 makes the figure 5% wider and 8%
    // shorter without lifting it off footY.
    cairo_translate(cr, x, footY);
    cairo_scale(cr, 1 + 0.05 * bob, squash);
    // Legs.
    roundedRect(cr, -1.6 * u, -3.2 * u, 1.3 * u, 3.2 * u, 0.5 * u);
    roundedRect(cr, 0.3 * u, -3.2 * u, 1.3 * u, 3.2 * u, 0.5 * u);
    fillOutlined(cr, look.legs, line);
    // Arms swing about the shoulders.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, side * 1.9 * u, -6.4 * u);
        // The sign of side mirrors the swing: arms at -1 gives 0.35 rad, nearly hanging, and 1
        // gives 2.25 rad, with the hand above the shoulder.
        cairo_rotate(cr, -side * (0.35 + 1.9 * (arms + 1) / 2));
        roundedRect(cr, -0.5 * u, 0, 1.0 * u, 2.9 * u, 0.5 * u);
        fillOutlined(cr, look.shirt, line);
        circle(cr, 0, 3.0 * u, 0.55 * u);
        fillOutlined(cr, look.skin, line);
        cairo_restore(cr);
    }
    // Body.
    roundedRect(cr, -2.2 * u, -7.0 * u, 4.4 * u, 4.2 * u, 1.3 * u);
    fillOutlined(cr, look.shirt, line);
    // Head with hair and two dot eyes.
    circle(cr, 0, -8.3 * u, 1.7 * u);
    fillOutlined(cr, look.skin, line);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -8.5 * u, 1.75 * u, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(cr);
    fillOutlined(cr, look.hair, line);
    circle(cr, -0.6 * u, -8.1 * u, 0.22 * u);
    circle(cr, 0.6 * u, -8.1 * u, 0.22 * u);
    setColor(cr, INK);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace assetgen::figures
