/*
 * Easing curves that map progress t, from 0 to 1, to a scale that starts at 0 and ends at 1. The
 * Out forms mirror the In forms, and the InOut forms run an accelerating half into a slowing one,
 * meeting at 0.5. Back and elastic curves leave the 0 to 1 range on the way. The functions keep no
 * state.
 */
#include "flx/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace flx::Ease {

namespace {

constexpr double pi = std::numbers::pi;
// Sets how deep the back curves dip: backIn(0.5) is 0.25 * (1.35079 - 1.70158), about -0.088.
constexpr double backOvershoot = 1.70158;
// The in-out back curve overshoots as far as the one-sided ones do.
constexpr double backInOutOvershoot = backOvershoot * 1.525;
// A quarter of this is the wave's shift: elasticWave(0) is sin(-pi / 2) = -1, so elasticOut grows
// from 1 - 1 = 0.
constexpr double elasticPeriod = 0.4;

// The elastic wave, shifted so that it crosses zero where the envelope is 1.
double elasticWave(double u) { return std::sin((u - elasticPeriod / 4) * 2 * pi / elasticPeriod); }

}  // namespace

double linear(double t) { return t; }

double quadIn(double t) { return t * t; }
// Equals 1 - (t - 1) * (t - 1): 0.75 at t = 0.5, where quadIn gives 0.25.
double quadOut(double t) { return -t * (t - 2); }
double quadInOut(double t) { return t <= 0.5 ? 2 * t * t : 1 - 2 * (t - 1) * (t - 1); }

double cubeIn(double t) { return t * t * t; }
double cubeOut(double t) { return 1 + (t - 1) * (t - 1) * (t - 1); }
double cubeInOut(double t) { return t <= 0.5 ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3); }

double quartIn(double t) { return std::pow(t, 4); }
double quartOut(double t) { return 1 - std::pow(t - 1, 4); }
double quartInOut(double t) { return t <= 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4); }

double quintIn(double t) { return std::pow(t, 5); }
double quintOut(double t) { return 1 + std::pow(t - 1, 5); }
double quintInOut(double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5); }

double sineIn(double t) { return 1 - std::cos(pi / 2 * t); }
double sineOut(double t) { return std::sin(pi / 2 * t); }
double sineInOut(double t) { return 0.5 - std::cos(pi * t) / 2; }

// t must not pass 1, or the root's argument turns negative and the result is NaN.
double circIn(double t) { return 1 - std::sqrt(1 - t * t); }
double circOut(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
double circInOut(double t) {
    return t <= 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (1 + std::sqrt(1 - (2 * t - 2) * (2 * t - 2))) / 2;
}

// The exponential curves never reach their ends on their own, so the ends are set.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Both halves meet in the middle: at t = 0.5 the second gives 1 - 1 / 2 = 0.5.
    return t < 0.5 ? std::pow(2, 10 * (2 * t - 1)) / 2 : 1 - std::pow(2, -10 * (2 * t - 1)) / 2;
}

double backIn(double t) { return t * t * ((backOvershoot + 1) * t - backOvershoot); }
double backOut(double t) {
    double u = t - 1;
    return 1 + u * u * ((backOvershoot + 1) * u + backOvershoot);
}
double backInOut(double t) {
    constexpr double s = backInOutOvershoot;
    if (t < 0.5) {
        double u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
    }
    double u = 2 * t - 2;
    return 1 + u * u * ((s + 1) * u + s) / 2;
}

// The envelope leaves a small offset at the far end, so the ends are set.
double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2, 10 * (t - 1)) * elasticWave(t - 1);
}
double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return 1 + std::pow(2, -10 * t) * elasticWave(t);
}
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double u = t - 0.5;
    return t < 0.5 ? -0.5 * std::pow(2, 10 * u) * elasticWave(u)
                   : 1 + 0.5 * std::pow(2, -10 * u) * elasticWave(u);
}

// Four arcs of one parabola. k is d * d, so the first arc reaches 1 at t = 1 / d. Each later arc
// is centred by its shift and lifted to touch 1 at both edges: the second is 0.5 / d wide on each
// side, and 0.25 + 0.75 = 1.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double bounceInOut(double t) {
    return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}

}  // namespace flx::Ease
