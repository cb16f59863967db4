#pragma once

#include "flx/util/Color.hpp"

#include <cairo.h>

// The cast's shared figure: one cartoon body (legs, torso, arms, big head) that every character
// dresses differently and every animation poses. Coordinates are screen pixels; the figure stands
// with its feet centre on the point it is drawn at.
namespace assetgen::cast {

using flx::Color;

enum class Hair { None, Spiky, Long, Swept, Mohawk, Bob, Curls, Ponytail, Windswept };
enum class Hat { None, Cap, Beanie, Santa, Cowboy, Horns };
enum class Head { Human, Monster, Pumpkin, Skull };
enum class Eyes { Open, Closed, Wide, Sad, Angry, Dead, Hollow };
enum class Mouth { Smile, Open, Oh, Frown, Wavy, Grin, Shout };

struct Look {
    Color skin = 0xFFFFD9B8;
    Color hairColor = 0xFF2A2238;
    Color top = 0xFFFFFFFF;
    Color bottom = 0xFF334488;
    Color shoes = 0xFFE04040;
    Color accent = 0xFFFFCC33;
    Color eyeColor = 0xFF1D1433;
    Hair hair = Hair::Spiky;
    Hat hat = Hat::None;
    Head head = Head::Human;
    double height = 400;     // feet to crown, px
    double build = 1;        // shoulder width
    double headSize = 1;
    double legLength = 1;
    double armLength = 1;
    bool dress = false;      // the top continues into a skirt
    bool jacket = false;     // open jacket over a shirt in `accent`
    bool emblem = false;     // star on the chest
    bool mic = true;
    bool gun = false;
    bool phone = false;
    bool scarf = false;
    bool shades = false;
    bool beard = false;
    bool heels = false;
    bool ghost = false;      // no legs: the body fades into a wisp
    bool pixelArt = false;   // thin 1 px outline, no shine
    int facing = 1;          // +1 faces screen right, -1 left, 0 the viewer
};

struct Arm {
    double shoulder = 0.15;  // radians: 0 hangs down, +pi/2 points screen right, pi points up
    double elbow = 0.3;      // bend added for the forearm
};

struct Pose {
    double bob = 0;          // 0 standing .. 1 knees bent on the beat
    double lean = 0;         // upper body shift in body units (1/100 of the height), + right
    double rise = 0;         // body units up (tiptoe); negative crouches
    double spread = 0;       // extra stance width, body units
    double tilt = 0;         // head tilt, radians
    double bodyTilt = 0;     // whole figure tilt about the feet, radians (falls, flinches)
    Arm left{-0.15, -0.3};   // the arm on the screen-left side
    Arm right{0.15, 0.3};
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    double gazeX = 0;        // pupils, -1..1
    double gazeY = 0;
    double hairWind = 0;     // hair blown towards screen right (+) or left (-), 0..1
    bool sitting = false;    // seated: the drawing point is the seat, shins hang below it
    Color tint = 0;          // overlay over the whole figure (misses, flashes); alpha = strength
};

// The look at another height (the figure scales with it).
inline Look sized(Look look, double height) {
    look.height = height;
    return look;
}

// Draws the figure with its feet centre (or seat, when sitting) at (x, y).
void drawFigure(cairo_t* cr, double x, double y, const Look& look, const Pose& pose);

// Draws only the head (and hat) centred at (cx, cy) with the given radius: icons and portraits.
void drawHead(cairo_t* cr, double cx, double cy, double radius, const Look& look, const Pose& pose);

// A limb: a round-capped polyline in `fill`, outlined in ink.
void limb(cairo_t* cr, const double* xy, int points, double width, Color fill, double outline);

// Outline width for a figure of this look (6 px on full-size art, 1 px on pixel art).
double lineWidth(const Look& look);

// Runs `draw` into a group and lays `tint` over what it drew.
template <typename F>
void tinted(cairo_t* cr, Color tint, F&& draw) {
    if (tint.alpha() == 0) {
        draw();
        return;
    }
    cairo_push_group(cr);
    draw();
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, tint.red() / 255.0, tint.green() / 255.0, tint.blue() / 255.0, tint.alphaFloat());
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
}

} // namespace assetgen::cast
