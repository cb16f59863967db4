#pragma once

namespace flx {

// Easing curves over t in [0, 1]: each maps 0 to 0 and 1 to 1 (back and elastic overshoot on
// the way). "In" eases start slow, "out" eases end slow, "in-out" eases do both.
namespace Ease {

using Function = double (*)(double t);

double linear(double t);

double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);

double cubeIn(double t);
double cubeOut(double t);
double cubeInOut(double t);

double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);

double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

double circIn(double t);
double circOut(double t);
double circInOut(double t);

double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);

// Overshoot 1.70158 (about 10 %).
double backIn(double t);
double backOut(double t);
double backInOut(double t);

// Amplitude 1, period 0.4.
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);

double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

}  // namespace Ease

}  // namespace flx
