/*
 * Draws a cartoon character with cairo from a Look, which fixes build and clothes, and a Pose,
 * which sets joints, face and tint. drawFigure turns both into positions for hips, shoulders and
 * head, then paints from back to front, so the order of the calls decides what covers what. The
 * head is split into headBack, painted before the body, and headFront, painted last; both read one
 * HeadFrame so that they line up. drawHead runs the same two halves without a body. Small helpers
 * add shapes to cairo's current path, and a later fill or outline call paints what has gathered
 * there.
 */
#include "characters/Rig.hpp"

#include "Style.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::cast {

using namespace style;

namespace {

constexpr Color MOUTH_DARK = 0xFF5A1030;
constexpr Color TONGUE = 0xFFF0708A;
constexpr Color SHINE = 0x50FFFFFF;

struct Point2 {
    double x, y;
};

// Limb angles are measured from straight down, because y grows downwards: 0 hangs, pi/2 points to
// screen right and pi points up. With length 13.5, angle 0 gives (x, y + 13.5) and pi/2 gives (x +
// 13.5, y).
Point2 along(Point2 from, double angle, double length) {
    return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

// Only adds a closed outline to the path; the caller paints it. After cairo_new_sub_path there is
// no current point, so the first cairo_line_to acts as a move.
void polygon(cairo_t* cr, std::initializer_list<Point2> points) {
    cairo_new_sub_path(cr);
    for (const Point2& p : points)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// Builds a unit circle under a scaled matrix. The restore drops the matrix but keeps the path, so
// a later stroke has an even width instead of one stretched by rx and ry. Both radii must be
// non-zero, since cairo rejects a matrix that can't be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    // Without a fresh sub-path the arc would be joined by a line to wherever the path last ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Flat paint without an outline. cairo_fill also clears the path, so the next shape starts empty.
void fill(cairo_t* cr, Color c) {
    setColor(cr, c);
    cairo_fill(cr);
}

// Spikes along the upper arc of a head, from angle a0 to a1 (cairo angles, pi = screen left).
void spikes(cairo_t* cr, double cx, double cy, double r, int count, double tip, double a0, double a1, double lean) {
    // Even steps are valleys at 0.92 r and odd steps are tips at r * tip. Running to count * 2
    // inclusive starts and ends on a valley: 6 spikes take 13 points. The points are joined with
    // cairo_line_to, so the caller has to open the sub-path and close it.
    for (int i = 0; i <= count * 2; ++i) {
        const double a = a0 + (a1 - a0) * i / (count * 2);
        const double rr = i % 2 ? r * tip : r * 0.92;
        // Only the tips are turned, so the roots stay on the head while the spikes slant. Over the
        // top of the head a positive lean moves them to screen right.
        const double aa = i % 2 ? a + lean : a;
        cairo_line_to(cr, cx + std::cos(aa) * rr, cy + std::sin(aa) * rr);
    }
}

// The head's place in the units of the current cairo matrix: body units from drawFigure, the
// caller's own units from drawHead. facing is used as a sign, -1 for screen left, 1 for right and
// 0 for straight on.
struct HeadFrame {
    double cx, cy, r;
    int facing;
    double line;
};

// Paints the part of the hair that the skull and body must cover, so it has to run before them.
// hairFront adds the fringe on top later; both switch on the same style.
void hairBack(cairo_t* cr, const HeadFrame& h, const Look& look, const Pose& pose) {
    const double r = h.r;
    const double wind = pose.hairWind;
    switch (look.hair) {
    case Hair::Long: {
        // Hangs from the crown; wind swings the whole mass sideways about the head.
        cairo_save(cr);
        cairo_translate(cr, h.cx, h.cy - 0.2 * r);
        // Hair hangs along +y, so the negative angle sends positive wind to screen right. A wind
        // of 0.5 turns it 0.575 rad, which carries hair 3.4 r below the pivot about 1.85 r
        // sideways.
        cairo_rotate(cr, -wind * 1.15);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -1.15 * r, 0);
        cairo_curve_to(cr, -1.4 * r, 1.6 * r, -1.3 * r, 2.8 * r, -0.9 * r, 3.4 * r);
        cairo_line_to(cr, -0.3 * r, 3.1 * r);
        cairo_line_to(cr, 0.2 * r, 3.45 * r);
        cairo_line_to(cr, 0.9 * r, 3.4 * r);
        cairo_curve_to(cr, 1.3 * r, 2.8 * r, 1.4 * r, 1.6 * r, 1.15 * r, 0);
        // The negative arc goes from the right side over the crown to the left. A plain cairo_arc
        // between the same angles would pass below the pivot instead.
        cairo_arc_negative(cr, 0, 0, 1.15 * r, 0, M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, look.hairColor, h.line);
        cairo_restore(cr);
        break;
    }
    case Hair::Curls: {
        for (int i = 0; i < 9; ++i) {
            // Nine curls run from 135 degrees over the top to 405, leaving the bottom open; the
            // two circles after the loop hang at the sides.
            const double a = M_PI * 0.75 + i * M_PI * 1.5 / 8;
            const double rr = 1.15 * r;
            // i % 3 gives neighbours different wind shifts, 0, 0.6 or 1.2 times wind * r, so the
            // curls ruffle instead of sliding as one block.
            circle(cr, h.cx + std::cos(a) * rr + wind * r * 0.6 * (i % 3), h.cy + std::sin(a) * rr * 1.1 + 0.5 * r,
                   0.55 * r);
        }
        circle(cr, h.cx - 1.1 * r, h.cy + 1.8 * r, 0.6 * r);
        circle(cr, h.cx + 1.1 * r, h.cy + 1.8 * r, 0.6 * r);
        fillOutlined(cr, look.hairColor, h.line);
        break;
    }
    case Hair::Ponytail: {
        // The tail hangs behind the face. Facing 0 is treated as right, which puts it at screen
        // left; a plain negation would give 0 and collapse it onto the centre.
        const double side = -(h.facing ? h.facing : 1);
        const double sway = wind * r;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, h.cx + side * 0.6 * r, h.cy - 0.8 * r);
        // Wind moves the control points by sway and the tip by 1.5 times that, while the root
        // takes none, so the tail bends from a fixed knot.
        cairo_curve_to(cr, h.cx + side * 1.9 * r + sway, h.cy - 0.9 * r, h.cx + side * 2.1 * r + sway, h.cy + 1.2 * r,
                       h.cx + side * 1.5 * r + sway * 1.5, h.cy + 2.2 * r);
        cairo_curve_to(cr, h.cx + side * 1.5 * r, h.cy + 1.0 * r, h.cx + side * 1.2 * r, h.cy - 0.1 * r,
                       h.cx + side * 0.7 * r, h.cy - 0.2 * r);
        cairo_close_path(cr);
        fillOutlined(cr, look.hairColor, h.line);
        break;
    }
    case Hair::Windswept: {
        // Any wind picks the side by its sign, even against the facing. Only at exactly zero does
        // the hair trail behind the face.
        const double side = wind != 0 ? (wind > 0 ? 1 : -1) : -(h.facing ? h.facing : 1);
        const double len = (1.6 + std::abs(wind)) * r;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, h.cx, h.cy - 1.05 * r);
        for (int i = 0; i < 4; ++i) {
            const double y = h.cy - 0.9 * r + i * 0.45 * r;
            // Each lower lock is 15% of len shorter than the one above. Without wind len is 1.6 r,
            // so the tips reach 2.6, 2.36, 2.12 and 1.88 r from the centre.
            cairo_line_to(cr, h.cx + side * (r + len * (1 - i * 0.15)), y + 0.1 * r);
            cairo_line_to(cr, h.cx + side * 0.9 * r, y + 0.3 * r);
        }
        cairo_line_to(cr, h.cx, h.cy + 0.5 * r);
        cairo_close_path(cr);
        fillOutlined(cr, look.hairColor, h.line);
        break;
    }
    case Hair::Bob: {
        roundedRect(cr, h.cx - 1.2 * r, h.cy - 1.15 * r, 2.4 * r, 2.15 * r, 0.9 * r);
        fillOutlined(cr, look.hairColor, h.line);
        break;
    }
    // The remaining styles sit wholly on the front of the head, so they leave nothing to paint
    // behind it.
    default:
        break;
    }
}

void hairFront(cairo_t* cr, const HeadFrame& h, const Look& look, const Pose& pose) {
    const double r = h.r;
    const double f = h.facing;
    // Wind pushes the spikes its own way and the facing tips them slightly backwards. Facing right
    // with no wind gives -0.12 rad, a slant to screen left; facing 0 adds nothing.
    const double lean = pose.hairWind * 0.35 - f * 0.12;
    switch (look.hair) {
    case Hair::Spiky:
        cairo_new_sub_path(cr);
        cairo_move_to(cr, h.cx - 1.02 * r, h.cy + 0.05 * r);
        spikes(cr, h.cx, h.cy - 0.05 * r, r, 6, 1.45, M_PI * 1.0, M_PI * 2.0, lean);
        cairo_line_to(cr, h.cx + 1.02 * r, h.cy + 0.05 * r);
        cairo_line_to(cr, h.cx + 0.8 * r, h.cy - 0.3 * r);
        // Walks the fringe from right to left to finish the outline begun by the spikes. The four
        // low points are centred at 0.6, 0.2, -0.2 and -0.6 r and shift 0.1 r towards the facing.
        for (int i = 0; i < 4; ++i) {
            const double x = h.cx + 0.8 * r - (i + 0.5) * 0.4 * r;
            cairo_line_to(cr, x + f * 0.1 * r, h.cy - 0.05 * r);
            cairo_line_to(cr, x - 0.2 * r, h.cy - 0.4 * r);
        }
        cairo_line_to(cr, h.cx - 0.9 * r, h.cy - 0.2 * r);
        cairo_close_path(cr);
        fillOutlined(cr, look.hairColor, h.line);
        break;
    case Hair::Mohawk:
        cairo_new_sub_path(cr);
        cairo_move_to(cr, h.cx - 0.35 * r, h.cy - 0.8 * r);
        // A quarter turn centred on the crown, half the arc of the spiky style, keeps this a
        // narrow crest with taller tips.
        spikes(cr, h.cx, h.cy, r, 4, 1.7, M_PI * 1.25, M_PI * 1.75, lean);
        cairo_line_to(cr, h.cx + 0.35 * r, h.cy - 0.8 * r);
        cairo_close_path(cr);
        fillOutlined(cr, look.hairColor, h.line);
        break;
    case Hair::Swept: {
        cairo_new_sub_path(cr);
        cairo_arc(cr, h.cx, h.cy - 0.05 * r, 1.06 * r, M_PI * 1.0, M_PI * 2.0);
        cairo_curve_to(cr, h.cx + 1.1 * r, h.cy - 0.2 * r, h.cx + f * 0.2 * r, h.cy - 0.5 * r,
                       h.cx + f * 0.9 * r, h.cy + 0.15 * r);
        cairo_curve_to(cr, h.cx + f * 0.1 * r, h.cy - 0.3 * r, h.cx - 0.4 * r, h.cy - 0.35 * r, h.cx - 1.06 * r,
                       h.cy - 0.05 * r);
        cairo_close_path(cr);
        // The quiff that makes the silhouette.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, h.cx - 0.6 * r, h.cy - 0.8 * r);
        cairo_curve_to(cr, h.cx - 0.2 * r + f * 0.5 * r, h.cy - 1.9 * r, h.cx + f * 1.5 * r, h.cy - 1.6 * r,
                       h.cx + f * 1.3 * r, h.cy - 0.9 * r);
        cairo_curve_to(cr, h.cx + f * 0.8 * r, h.cy - 1.2 * r, h.cx, h.cy - 1.0 * r, h.cx + 0.3 * r, h.cy - 0.6 * r);
        cairo_close_path(cr);
        // The cap of hair and the quiff are two sub-paths of one path, painted together by this
        // call.
        fillOutlined(cr, look.hairColor, h.line);
        break;
    }
    // These four share one fringe because hairBack already gives them their different outlines.
    // The arc starts and ends a little below the horizontal, and the two curves return across the
    // forehead.
    case Hair::Long:
    case Hair::Bob:
    case Hair::Ponytail:
    case Hair::Windswept:
        cairo_new_sub_path(cr);
        cairo_arc(cr, h.cx, h.cy - 0.05 * r, 1.08 * r, M_PI * 0.95, M_PI * 2.05);
        cairo_curve_to(cr, h.cx + 0.7 * r, h.cy - 0.4 * r, h.cx + f * 0.3 * r, h.cy - 0.5 * r, h.cx - f * 0.2 * r,
                       h.cy - 0.3 * r);
        cairo_curve_to(cr, h.cx - 0.5 * r, h.cy - 0.55 * r, h.cx - 0.8 * r, h.cy - 0.3 * r, h.cx - 1.08 * r,
                       h.cy + 0.15 * r);
        cairo_close_path(cr);
        fillOutlined(cr, look.hairColor, h.line);
        break;
    case Hair::Curls:
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI * 1.05 + i * M_PI * 0.9 / 5;
            circle(cr, h.cx + std::cos(a) * 0.95 * r, h.cy + std::sin(a) * 0.95 * r, 0.38 * r);
        }
        fillOutlined(cr, look.hairColor, h.line);
        break;
    case Hair::None:
        break;
    }
}

// The hat follows the skull's circle, not the hair, so headFront calls this after hairFront to let
// it cover the crown. Facing 0 is drawn as right, as the one-sided hats need a direction.
void hat(cairo_t* cr, const HeadFrame& h, const Look& look) {
    const double r = h.r;
    const double f = h.facing ? h.facing : 1;
    switch (look.hat) {
    case Hat::Cap:
        // Worn backwards: the brim points away from the face.
        ellipse(cr, h.cx - f * 1.05 * r, h.cy - 0.55 * r, 0.7 * r, 0.2 * r, f * 0.25);
        fillOutlined(cr, shade(look.accent, -0.15), h.line);
        cairo_new_sub_path(cr);
        cairo_arc(cr, h.cx, h.cy - 0.45 * r, 1.0 * r, M_PI * 1.02, M_PI * 1.98);
        cairo_close_path(cr);
        fillOutlined(cr, look.accent, h.line);
        circle(cr, h.cx, h.cy - 1.42 * r, 0.12 * r);
        fillOutlined(cr, look.accent, h.line * 0.6);
        break;
    case Hat::Beanie:
        cairo_new_sub_path(cr);
        cairo_arc(cr, h.cx, h.cy - 0.4 * r, 1.05 * r, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, look.accent, h.line);
        // The band is painted after the dome to hide the dome's flat lower edge.
        roundedRect(cr, h.cx - 1.12 * r, h.cy - 0.6 * r, 2.24 * r, 0.42 * r, 0.2 * r);
        fillOutlined(cr, shade(look.accent, -0.2), h.line);
        circle(cr, h.cx, h.cy - 1.5 * r, 0.32 * r);
        fillOutlined(cr, PAPER, h.line);
        break;
    case Hat::Santa:
        cairo_new_sub_path(cr);
        cairo_move_to(cr, h.cx - 1.05 * r, h.cy - 0.5 * r);
        cairo_curve_to(cr, h.cx - 0.8 * r, h.cy - 1.9 * r, h.cx + f * 0.9 * r, h.cy - 2.1 * r, h.cx + f * 1.7 * r,
                       h.cy - 1.1 * r);
        cairo_curve_to(cr, h.cx + f * 1.0 * r, h.cy - 1.4 * r, h.cx + 0.9 * r, h.cy - 1.2 * r, h.cx + 1.05 * r,
                       h.cy - 0.5 * r);
        cairo_close_path(cr);
        fillOutlined(cr, 0xFFE0303C, h.line);
        roundedRect(cr, h.cx - 1.15 * r, h.cy - 0.72 * r, 2.3 * r, 0.45 * r, 0.22 * r);
        fillOutlined(cr, PAPER, h.line);
        circle(cr, h.cx + f * 1.7 * r, h.cy - 1.1 * r, 0.28 * r);
        fillOutlined(cr, PAPER, h.line);
        break;
    case Hat::Cowboy:
        // The small tilt changes sign with the facing, so the front of the brim is the raised end
        // either way.
        ellipse(cr, h.cx, h.cy - 0.62 * r, 1.9 * r, 0.36 * r, f * -0.08);
        fillOutlined(cr, look.accent, h.line);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, h.cx - 0.85 * r, h.cy - 0.7 * r);
        cairo_curve_to(cr, h.cx - 0.9 * r, h.cy - 1.6 * r, h.cx - 0.5 * r, h.cy - 1.75 * r, h.cx, h.cy - 1.45 * r);
        cairo_curve_to(cr, h.cx + 0.5 * r, h.cy - 1.75 * r, h.cx + 0.9 * r, h.cy - 1.6 * r, h.cx + 0.85 * r,
                       h.cy - 0.7 * r);
        cairo_close_path(cr);
        fillOutlined(cr, look.accent, h.line);
        roundedRect(cr, h.cx - 0.86 * r, h.cy - 0.98 * r, 1.72 * r, 0.22 * r, 0.08 * r);
        fillOutlined(cr, shade(look.accent, -0.45), h.line * 0.7);
        break;
    case Hat::Horns:
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, h.cx + side * 0.45 * r, h.cy - 0.8 * r);
            cairo_curve_to(cr, h.cx + side * 0.7 * r, h.cy - 1.5 * r, h.cx + side * 1.3 * r, h.cy - 1.7 * r,
                           h.cx + side * 1.4 * r, h.cy - 2.0 * r);
            cairo_curve_to(cr, h.cx + side * 1.1 * r, h.cy - 1.3 * r, h.cx + side * 0.95 * r, h.cy - 1.0 * r,
                           h.cx + side * 0.85 * r, h.cy - 0.55 * r);
            cairo_close_path(cr);
            fillOutlined(cr, look.accent, h.line);
        }
        break;
    case Hat::None:
        break;
    }
}

// Draws both eyes around faceX, then any shades over them. side is -1 for the eye at screen left
// and 1 for the right, and mirrored offsets multiply by it.
void eyes(cairo_t* cr, const HeadFrame& h, const Look& look, const Pose& pose, double faceX) {
    const double r = h.r;
    const double ey = h.cy + 0.05 * r;
    // The facing alone shifts the pupils a little. With gazeX 1 and facing 1 they move 1.4 * 0.07
    // r, about 0.1 r; looking back with gazeX -1 leaves -0.042 r.
    const double gx = (pose.gazeX + h.facing * 0.4) * 0.07 * r;
    const double gy = pose.gazeY * 0.07 * r;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = faceX + side * 0.36 * r;
        // When the head is turned, the eye on the side opposite the facing is drawn 20% narrower.
        // Facing 0 keeps both equal.
        const double narrow = (h.facing != 0 && side != h.facing) ? 0.8 : 1.0;
        switch (pose.eyes) {
        case Eyes::Closed:
            cairo_new_sub_path(cr);
            cairo_arc(cr, ex, ey + 0.05 * r, 0.17 * r, M_PI * 1.1, M_PI * 1.9);
            cairo_set_line_width(cr, h.line);
            setColor(cr, INK);
            cairo_stroke(cr);
            break;
        case Eyes::Dead:
            cairo_set_line_width(cr, h.line);
            setColor(cr, INK);
            cairo_move_to(cr, ex - 0.15 * r, ey - 0.15 * r);
            cairo_line_to(cr, ex + 0.15 * r, ey + 0.15 * r);
            cairo_move_to(cr, ex + 0.15 * r, ey - 0.15 * r);
            cairo_line_to(cr, ex - 0.15 * r, ey + 0.15 * r);
            cairo_stroke(cr);
            break;
        case Eyes::Hollow:
            ellipse(cr, ex, ey, 0.2 * r * narrow, 0.27 * r);
            fill(cr, INK);
            circle(cr, ex + gx, ey + gy, 0.07 * r);
            fill(cr, look.eyeColor);
            break;
        // Sad, Angry and Wide share the open eye and differ from a neutral one by their brows.
        // Wide also enlarges the white by a quarter and shrinks the pupil from 0.12 r to 0.08 r.
        default: {
            const double grow = pose.eyes == Eyes::Wide ? 1.25 : 1.0;
            ellipse(cr, ex, ey, 0.19 * r * narrow * grow, 0.25 * r * grow);
            fillOutlined(cr, 0xFFFFFFFF, h.line * 0.6);
            const double pr = pose.eyes == Eyes::Wide ? 0.08 * r : 0.12 * r;
            circle(cr, ex + gx, ey + gy + 0.03 * r, pr);
            fill(cr, look.eyeColor);
            if (!look.pixelArt) {
                circle(cr, ex + gx - 0.04 * r, ey + gy - 0.03 * r, 0.04 * r);
                fill(cr, 0xFFFFFFFF);
            }
            break;
        }
        }
        // Brows carry the mood.
        double inner = 0, outer = 0;
        // Offsets are added to y, so a negative value raises that end. Sad lifts the inner ends,
        // Angry drops them and lifts the outer ones, and Wide raises both. Other moods keep a
        // level brow.
        if (pose.eyes == Eyes::Sad) {
            inner = -0.12 * r;
            outer = 0.05 * r;
        } else if (pose.eyes == Eyes::Angry) {
            inner = 0.1 * r;
            outer = -0.1 * r;
        } else if (pose.eyes == Eyes::Wide) {
            inner = outer = -0.08 * r;
        }
        if (pose.eyes != Eyes::Dead && pose.eyes != Eyes::Hollow) {
            cairo_set_line_width(cr, h.line * 1.1);
            setColor(cr, INK);
            // Subtracting side puts this end towards the nose for either eye, which is what makes
            // inner and outer mirror correctly.
            cairo_move_to(cr, ex - side * 0.16 * r, ey - 0.36 * r + inner);
            cairo_line_to(cr, ex + side * 0.18 * r, ey - 0.36 * r + outer);
            cairo_stroke(cr);
        }
    }
    // Shades start 0.2 r above the eye line while the brows sit around 0.36 r above it, so the
    // mood still reads with the eyes covered.
    if (look.shades) {
        roundedRect(cr, faceX - 0.62 * r, ey - 0.2 * r, 1.24 * r, 0.34 * r, 0.12 * r);
        fillOutlined(cr, 0xFF1A1A24, h.line * 0.7);
        cairo_move_to(cr, faceX - 0.45 * r, ey - 0.1 * r);
        cairo_line_to(cr, faceX - 0.25 * r, ey - 0.1 * r);
        cairo_set_line_width(cr, h.line * 0.6);
        setColor(cr, 0x88FFFFFF);
        cairo_stroke(cr);
    }
}

// scale resizes the mouth about (faceX, my) without moving it or changing the outline width, so
// callers fit it to a head shape by passing both my and scale.
void mouth(cairo_t* cr, const HeadFrame& h, Mouth m, double faceX, double my, double scale) {
    const double r = h.r * scale;
    cairo_set_line_width(cr, h.line);
    switch (m) {
    case Mouth::Smile:
        cairo_new_sub_path(cr);
        // Angles between 0 and pi lie below the centre because y grows downwards, so this is the
        // lower arc. The centre is raised to keep the curve near my; the frown does the opposite.
        cairo_arc(cr, faceX, my - 0.12 * r, 0.2 * r, M_PI * 0.2, M_PI * 0.8);
        setColor(cr, INK);
        cairo_stroke(cr);
        break;
    case Mouth::Frown:
        cairo_new_sub_path(cr);
        cairo_arc(cr, faceX, my + 0.12 * r, 0.18 * r, M_PI * 1.2, M_PI * 1.8);
        setColor(cr, INK);
        cairo_stroke(cr);
        break;
    case Mouth::Wavy:
        cairo_move_to(cr, faceX - 0.22 * r, my);
        cairo_curve_to(cr, faceX - 0.1 * r, my - 0.1 * r, faceX, my + 0.1 * r, faceX + 0.08 * r, my);
        cairo_curve_to(cr, faceX + 0.14 * r, my - 0.08 * r, faceX + 0.2 * r, my, faceX + 0.24 * r, my + 0.04 * r);
        setColor(cr, INK);
        cairo_stroke(cr);
        break;
    case Mouth::Oh:
        ellipse(cr, faceX, my, 0.11 * r, 0.14 * r);
        fillOutlined(cr, MOUTH_DARK, h.line * 0.8);
        break;
    case Mouth::Open:
    case Mouth::Shout: {
        const double w = m == Mouth::Shout ? 0.3 : 0.22;
        const double hgt = m == Mouth::Shout ? 0.3 : 0.2;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, faceX - w * r, my - 0.06 * r);
        cairo_curve_to(cr, faceX - w * r, my + hgt * 1.6 * r, faceX + w * r, my + hgt * 1.6 * r, faceX + w * r,
                       my - 0.06 * r);
        cairo_close_path(cr);
        fillOutlined(cr, MOUTH_DARK, h.line * 0.8);
        // The tongue's lowest point is 1.1 * hgt below my, 0.22 r for Open and 0.33 r for Shout.
        // The mouth's curve bottoms out at about 0.225 r and 0.345 r, so changing either size
        // alone can push the tongue through the lip.
        ellipse(cr, faceX, my + hgt * 0.75 * r, w * 0.55 * r, hgt * 0.35 * r);
        fill(cr, TONGUE);
        break;
    }
    case Mouth::Grin:
        cairo_new_sub_path(cr);
        cairo_move_to(cr, faceX - 0.5 * r, my - 0.1 * r);
        cairo_curve_to(cr, faceX - 0.3 * r, my + 0.35 * r, faceX + 0.3 * r, my + 0.35 * r, faceX + 0.5 * r,
                       my - 0.1 * r);
        cairo_close_path(cr);
        fillOutlined(cr, MOUTH_DARK, h.line * 0.8);
        // Seven teeth share one tip level while their tops drop towards the corners, following the
        // curve. The middle tooth is 0.13 r tall and the outermost 0.085 r.
        for (int i = -3; i <= 3; ++i) {
            polygon(cr, {{faceX + i * 0.12 * r - 0.05 * r, my - 0.06 * r + std::abs(i) * 0.015 * r},
                         {faceX + i * 0.12 * r + 0.05 * r, my - 0.06 * r + std::abs(i) * 0.015 * r},
                         {faceX + i * 0.12 * r, my + 0.07 * r}});
            fill(cr, PAPER);
        }
        break;
    }
}

// Replaces the whole face: pose.eyes and pose.mouth are reduced to open or shut, and the body
// colour comes from look.accent instead of look.skin.
void pumpkinHead(cairo_t* cr, const HeadFrame& h, const Look& look, const Pose& pose) {
    const double r = h.r;
    roundedRect(cr, h.cx - 0.12 * r, h.cy - 1.25 * r, 0.24 * r, 0.4 * r, 0.08 * r);
    fillOutlined(cr, 0xFF3E7A2E, h.line);
    // Three overlapping ellipses are gathered into one path before painting, which gives the lobed
    // outline.
    for (int i = -1; i <= 1; ++i)
        ellipse(cr, h.cx + i * 0.45 * r, h.cy, 0.65 * r, 0.95 * r);
    fillOutlined(cr, look.accent, h.line);
    const Color glow = 0xFFFFE36A;
    const double fx = h.cx + h.facing * 0.15 * r;
    const bool shut = pose.eyes == Eyes::Closed || pose.eyes == Eyes::Sad;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = fx + side * 0.38 * r;
        // Shut eyes are shallow triangles pointing down, open ones tall triangles pointing up.
        if (shut)
            polygon(cr, {{ex - 0.2 * r, h.cy - 0.15 * r}, {ex + 0.2 * r, h.cy - 0.15 * r}, {ex, h.cy - 0.05 * r}});
        else
            polygon(cr, {{ex - 0.2 * r, h.cy - 0.05 * r}, {ex + 0.2 * r, h.cy - 0.05 * r}, {ex, h.cy - 0.4 * r}});
        fill(cr, glow);
    }
    const double open = pose.mouth == Mouth::Open || pose.mouth == Mouth::Shout || pose.mouth == Mouth::Oh ? 0.25 : 0.1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, fx - 0.55 * r, h.cy + 0.25 * r);
    // The upper lip zigzags between 0.42 r and 0.3 r below the centre, leaving jagged teeth. The
    // lower lip then sits at 0.6 r, or 0.75 r when the mouth is open.
    for (int i = 0; i < 5; ++i) {
        cairo_line_to(cr, fx - 0.55 * r + (i + 0.5) * 0.22 * r, h.cy + (i % 2 ? 0.3 : 0.42) * r);
    }
    cairo_line_to(cr, fx + 0.55 * r, h.cy + 0.25 * r);
    cairo_line_to(cr, fx + 0.3 * r, h.cy + (0.5 + open) * r);
    cairo_line_to(cr, fx - 0.3 * r, h.cy + (0.5 + open) * r);
    cairo_close_path(cr);
    fill(cr, glow);
}

} // namespace

// Scales the outline with the figure: 420 tall or more gets the full OUTLINE, smaller figures get
// less, down to 3. std::clamp needs OUTLINE to be at least 3. Pixel art skips the scaling and
// keeps a width of 1.
double lineWidth(const Look& look) {
    if (look.pixelArt)
        return 1;
    return std::clamp(OUTLINE * look.height / 420, 3.0, OUTLINE);
}

// xy holds `points` x, y pairs and needs at least one. The line is stroked twice, first in ink and
// then narrower in colour, so a rim of `outline` shows on both sides: width 7 with outline 1 gives
// a 9-wide ink stroke. The round cap and join stay set on cr afterwards.
void limb(cairo_t* cr, const double* xy, int points, double width, Color fillColor, double outline) {
    auto path = [&] {
        cairo_move_to(cr, xy[0], xy[1]);
        for (int i = 1; i < points; ++i)
            cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    cairo_set_line_width(cr, width + 2 * outline);
    setColor(cr, INK);
    cairo_stroke(cr);
    // cairo_stroke cleared the path, so it has to be laid down again for the colour.
    path();
    cairo_set_line_width(cr, width);
    setColor(cr, fillColor);
    cairo_stroke(cr);
}

namespace {

// Only human heads have hair, so the others paint nothing behind the body.
void headBack(cairo_t* cr, const HeadFrame& h, const Look& look, const Pose& pose) {
    if (look.head == Head::Human)
        hairBack(cr, h, look, pose);
}

void headFront(cairo_t* cr, const HeadFrame& h, const Look& look, const Pose& pose) {
    const double r = h.r;
    // Moves the features, not the skull, towards the facing, which makes a plain circle look
    // turned.
    const double faceX = h.cx + h.facing * 0.24 * r;
    switch (look.head) {
    case Head::Pumpkin:
        pumpkinHead(cr, h, look, pose);
        // Returns early, so a pumpkin gets no shine and no hat.
        return;
    case Head::Skull:
        circle(cr, h.cx, h.cy - 0.05 * r, r);
        fillOutlined(cr, look.skin, h.line);
        // The skull swaps whatever eyes the pose asks for with hollow sockets and passes on only
        // the sideways gaze, so closed or angry eyes don't show on it.
        eyes(cr, h, look, Pose{.eyes = Eyes::Hollow, .gazeX = pose.gazeX}, faceX);
        polygon(cr, {{faceX - 0.08 * r, h.cy + 0.3 * r}, {faceX + 0.08 * r, h.cy + 0.3 * r}, {faceX, h.cy + 0.15 * r}});
        fill(cr, INK);
        mouth(cr, h, pose.mouth == Mouth::Smile ? Mouth::Grin : pose.mouth, faceX, h.cy + 0.62 * r, 0.7);
        break;
    case Head::Monster:
        ellipse(cr, h.cx, h.cy - 0.05 * r, 0.95 * r, 1.12 * r);
        fillOutlined(cr, look.skin, h.line);
        eyes(cr, h, look, pose, faceX);
        mouth(cr, h, pose.mouth == Mouth::Smile ? Mouth::Grin : pose.mouth, faceX, h.cy + 0.58 * r, 1.3);
        break;
    case Head::Human:
        circle(cr, h.cx, h.cy, r);
        fillOutlined(cr, look.skin, h.line);
        // The beard goes before the mouth because a shouting mouth reaches about 0.85 r down, past
        // the beard's top at 0.62 r, and would be partly hidden.
        if (look.beard) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, faceX - 0.35 * r, h.cy + 0.62 * r);
            cairo_curve_to(cr, faceX - 0.3 * r, h.cy + 1.2 * r, faceX + 0.3 * r, h.cy + 1.2 * r, faceX + 0.35 * r,
                           h.cy + 0.62 * r);
            cairo_close_path(cr);
            fillOutlined(cr, look.hairColor, h.line * 0.7);
        }
        eyes(cr, h, look, pose, faceX);
        mouth(cr, h, pose.mouth, faceX, h.cy + 0.5 * r, 1.0);
        break;
    }
    if (!look.pixelArt) {
        ellipse(cr, h.cx - 0.45 * r, h.cy - 0.55 * r, 0.22 * r, 0.12 * r, -0.6);
        fill(cr, SHINE);
    }
    if (look.head == Head::Human)
        hairFront(cr, h, look, pose);
    hat(cr, h, look);
}

} // namespace

// A head alone, centred on (cx, cy) with its radius in the caller's units. Face, hair wind and
// tint come from the pose; its tilt, lean and limbs aren't used.
void drawHead(cairo_t* cr, double cx, double cy, double radius, const Look& look, const Pose& pose) {
    // A full figure's head has a radius of about 0.14 of its height, so that size keeps the normal
    // line width. For height 420 this is 58.8; a radius of 29.4 would give 0.5 and is held at 0.6
    // so that the outline stays visible. look.height must not be zero.
    HeadFrame h{cx, cy, radius, look.facing, lineWidth(look) * std::max(0.6, radius / (look.height * 0.14))};
    // Undoes the size factor, which would otherwise make the one-pixel line thicker or thinner.
    if (look.pixelArt)
        h.line = 1;
    tinted(cr, pose.tint, [&] {
        headBack(cr, h, look, pose);
        headFront(cr, h, look, pose);
    });
}

// (x, y) is the ground between the feet of a standing figure, or the hips of a sitting one.
// Positions below are in body units with y negative upwards, and bodyTilt turns the whole figure
// about that point.
void drawFigure(cairo_t* cr, double x, double y, const Look& look, const Pose& pose) {
    // 96 units span look.height. With leg length and head size 1, legs 36, torso 27 and the head's
    // 12.88 + 14 put the top of the skull at about 90, leaving some room for hair.
    const double u = look.height / 96;
    const double line = lineWidth(look);
    const int facing = look.facing;
    const double b = look.build;
    const double legLen = 36 * look.legLength;
    // rise is split by its sign. A negative rise bends the knees with the feet on the ground, a
    // positive one lifts hips and feet together. bob 1 with rise -4 lowers the hips by 9.
    const double crouch = pose.bob * 5 + std::max(0.0, -pose.rise);
    const double lift = std::max(0.0, pose.rise);

    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, pose.bodyTilt);
    cairo_scale(cr, u, u);
    // cairo scales pen widths too, so dividing by u makes the outline come out at `line` once
    // drawn. At height 192, u is 2 and a line of 3 becomes 1.5 here.
    const double lw = line / u;  // outline in body units

    // Sitting pins the hips to the origin and ignores crouch and lift, so the legs hang from the
    // seat.
    const double hipY = pose.sitting ? 0 : -legLen + crouch - lift;
    // Lean grows up the body so that the spine slants: a lean of 10 moves the hips by 3, the
    // shoulders by 10 and the head by 12.5.
    const double hipX = pose.lean * 0.3;
    const double torsoLen = 27 + (pose.sitting ? 0 : -crouch * 0.1);
    const double shoulderY = hipY - torsoLen;
    const double shoulderX = pose.lean;
    const double headR = 14 * look.headSize;
    const Point2 headC{shoulderX + pose.lean * 0.25, shoulderY - headR * 0.92};
    const HeadFrame head{headC.x, headC.y, headR, facing, lw};

    tinted(cr, pose.tint, [&] {
        // Hair that hangs behind the body.
        cairo_save(cr);
        // Turns the head about the neck, at shoulder height. The front of the head repeats the
        // same three transforms below; if they differ, the back hair comes away from the skull.
        cairo_translate(cr, headC.x, shoulderY);
        cairo_rotate(cr, pose.tilt);
        cairo_translate(cr, -headC.x, -shoulderY);
        headBack(cr, head, look, pose);
        cairo_restore(cr);

        const double armW = 7 * std::min(b, 1.3);
        const double upper = 13.5 * look.armLength;
        const double fore = 12.5 * look.armLength;
        // Draws one arm with what it holds; side is -1 for screen left and 1 for right. It is a
        // lambda so that it can run twice, once behind the body and once in front.
        auto drawArm = [&](int side, const Arm& arm, bool holdsMic, bool holdsGun, bool holdsPhone) {
            const Point2 s{shoulderX + side * 10 * b, shoulderY + 3.5};
            const Point2 e = along(s, arm.shoulder, upper);
            // The elbow angle is relative to the upper arm. Shoulder 0.5 and elbow 1.0 send the
            // forearm off at 1.5 rad, nearly level to screen right.
            const Point2 hnd = along(e, arm.shoulder + arm.elbow, fore);
            const double pts[6] = {s.x, s.y, e.x, e.y, hnd.x, hnd.y};
            limb(cr, pts, 3, armW, look.jacket || look.dress ? look.top : look.top, lw);
            const double handAngle = arm.shoulder + arm.elbow;
            if (holdsGun) {
                cairo_save(cr);
                cairo_translate(cr, hnd.x, hnd.y);
                // Limb angles start from straight down while cairo's start from +x and turn the
                // other way. This conversion lines the barrel, drawn along +x, up with the
                // forearm.
                cairo_rotate(cr, -handAngle + M_PI / 2);
                roundedRect(cr, -1, -2.2, 13, 3.6, 1);
                fillOutlined(cr, 0xFF5A5F6E, lw * 0.8);
                roundedRect(cr, -2.5, -1.5, 4, 6.5, 1.2);
                fillOutlined(cr, 0xFF7A4A2A, lw * 0.8);
                cairo_restore(cr);
            }
            if (holdsPhone) {
                cairo_save(cr);
                cairo_translate(cr, hnd.x, hnd.y);
                // The phone is drawn along -y, so it needs half a turn where the gun needs a
                // quarter to point along the forearm.
                cairo_rotate(cr, -handAngle + M_PI);
                roundedRect(cr, -3, -9, 6, 10, 1.2);
                fillOutlined(cr, 0xFF22223A, lw * 0.8);
                roundedRect(cr, -2, -8, 4, 7, 0.6);
                fill(cr, 0xFF8FF0FF);
                cairo_restore(cr);
            }
            if (holdsMic) {
                const Point2 m0 = along(hnd, handAngle, 1);
                // Adding pi runs back along the forearm, so the round end sits 7 units from the
                // hand on the elbow's side.
                const Point2 m1 = along(hnd, handAngle + M_PI, 7);
                const double mic[4] = {m0.x, m0.y, m1.x, m1.y};
                limb(cr, mic, 2, 2.6, 0xFF2E2E3A, lw * 0.8);
                circle(cr, m1.x, m1.y, 3.2);
                fillOutlined(cr, 0xFFB8BCC8, lw * 0.8);
            }
            // The hand comes last so that it covers the grip of whatever is held.
            circle(cr, hnd.x, hnd.y, 3.6);
            fillOutlined(cr, look.skin, lw);
        };
        // Facing 0 counts as right here, so the screen-right arm is then the front one.
        const int front = facing >= 0 ? 1 : -1;
        const Arm& backArm = front > 0 ? pose.left : pose.right;
        const Arm& frontArm = front > 0 ? pose.right : pose.left;
        // The back arm is painted before legs and torso so that they overlap it. It carries the
        // gun or phone, while the microphone goes to the front arm.
        drawArm(-front, backArm, false, look.gun, look.phone);

        // Legs and shoes.
        if (look.ghost) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, hipX - 11 * b, hipY - 2);
            // The tail replaces both legs. Its tip stays at y = 0 and bends 6 units towards the
            // facing while the top follows the hips.
            cairo_curve_to(cr, hipX - 12 * b, hipY + 14, hipX - 4, -10, hipX + 6 * facing - 2, 0);
            cairo_curve_to(cr, hipX + 2, -14, hipX + 12 * b, hipY + 12, hipX + 11 * b, hipY - 2);
            cairo_close_path(cr);
            fillOutlined(cr, look.bottom, lw);
        } else {
            for (int side = -1; side <= 1; side += 2) {
                Point2 hip{hipX + side * 5 * b, hipY};
                Point2 foot, knee;
                if (pose.sitting) {
                    knee = {hip.x + side * 2, hip.y + 4};
                    foot = {knee.x + side * 1.5 + pose.spread * side, knee.y + legLen * 0.5};
                } else {
                    // The foot's x leaves out hipX, so the shoes stay planted while the body leans
                    // over them.
                    foot = {side * (7 + pose.spread) * b, -lift};
                    // The knee is the midpoint of hip and foot, pushed outwards by the crouch: 5.5
                    // units at a crouch of 5. Leg lengths aren't kept fixed, so bending needs no
                    // joint solving.
                    knee = {(hip.x + foot.x) / 2 + side * (1 + crouch * 0.9), (hip.y + foot.y) / 2};
                }
                const double pts[6] = {hip.x, hip.y, knee.x, knee.y, foot.x, foot.y - 2};
                limb(cr, pts, 3, 8.5 * std::min(b, 1.2), look.bottom, lw);
                // Seen from the front, each shoe points outwards to its own side.
                const double toe = facing != 0 ? facing : side;
                if (look.heels) {
                    polygon(cr, {{foot.x - 3, foot.y - 4}, {foot.x + toe * 5, foot.y - 1}, {foot.x + toe * 5, foot.y + 0.5},
                                 {foot.x - 2.5, foot.y + 0.5}});
                    fillOutlined(cr, look.shoes, lw * 0.8);
                } else {
                    ellipse(cr, foot.x + toe * 2.5, foot.y - 1.6, 6, 3.2);
                    fillOutlined(cr, look.shoes, lw);
                    if (!look.pixelArt) {
                        cairo_rectangle(cr, foot.x + toe * 2.5 - 6, foot.y - 0.4, 12, 1.2);
                        fill(cr, shade(look.shoes, 0.5));
                    }
                }
            }
        }

        // Torso (and skirt).
        if (look.dress) {
            // The skirt goes under the torso, which hides its top edge. It flares from 16 b wide
            // at the waist to 28 b at the hem, 0.42 of the leg length below the hips.
            polygon(cr, {{hipX - 8 * b, hipY - 3}, {hipX + 8 * b, hipY - 3}, {hipX + 14 * b, hipY + legLen * 0.42},
                         {hipX - 14 * b, hipY + legLen * 0.42}});
            fillOutlined(cr, shade(look.top, -0.1), lw);
        }
        polygon(cr, {{hipX - 8.5 * b, hipY + 1}, {hipX + 8.5 * b, hipY + 1}, {shoulderX + 11 * b, shoulderY + 2},
                     {shoulderX + 8 * b, shoulderY - 1}, {shoulderX - 8 * b, shoulderY - 1},
                     {shoulderX - 11 * b, shoulderY + 2}});
        // Under a jacket the torso takes the accent colour as the shirt. The two panels painted
        // next leave a strip about 6 to 7 b wide where it shows.
        fillOutlined(cr, look.jacket ? look.accent : look.top, lw);
        if (look.jacket) {
            for (int side = -1; side <= 1; side += 2) {
                polygon(cr, {{hipX + side * 8.5 * b, hipY + 1}, {hipX + side * 3.5 * b, hipY + 1},
                             {shoulderX + side * 3 * b, shoulderY - 1}, {shoulderX + side * 8 * b, shoulderY - 1},
                             {shoulderX + side * 11 * b, shoulderY + 2}});
                fillOutlined(cr, look.top, lw);
            }
        }
        if (!look.dress && !look.ghost) {
            cairo_rectangle(cr, hipX - 8.5 * b, hipY - 2.5, 17 * b, 3.5);
            fillOutlined(cr, shade(look.bottom, -0.25), lw * 0.8);
        }
        if (look.emblem) {
            star(cr, (hipX + shoulderX) / 2 + facing * 2, (hipY + shoulderY) / 2 - 1, 5, 2.3, 5);
            fillOutlined(cr, look.accent, lw * 0.7);
        }
        if (!look.pixelArt) {
            ellipse(cr, shoulderX - 4 * b, shoulderY + 6, 2.2, 5, 0.3);
            fill(cr, SHINE);
        }
        if (look.scarf) {
            roundedRect(cr, shoulderX - 9, shoulderY - 4, 18, 6, 3);
            fillOutlined(cr, look.accent, lw);
            // The loose end hangs on the side away from the facing, or in the middle when facing
            // is 0.
            roundedRect(cr, shoulderX - facing * 6 - 2.5, shoulderY - 1, 5, 12, 2);
            fillOutlined(cr, look.accent, lw);
        }

        // After the torso so the arm can cross the chest, but before the face so a raised hand
        // doesn't cover it.
        drawArm(front, frontArm, look.mic, false, false);

        cairo_save(cr);
        cairo_translate(cr, headC.x, shoulderY);
        cairo_rotate(cr, pose.tilt);
        cairo_translate(cr, -headC.x, -shoulderY);
        headFront(cr, head, look, pose);
        cairo_restore(cr);
    });
    cairo_restore(cr);
}

} // namespace assetgen::cast
