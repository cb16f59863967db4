/*
 * Scores a timing error in pieces: full points, an erf-shaped fall to about 0, then a straight
 * line to the miss value.
 */
#include "EtternaFunctions.hpp"

#include <cmath>

double EtternaFunctions::erf(double x) {
    const double sign = x < 0 ? -1 : 1;
    x = std::abs(x);
    const double t = 1.0 / (p * x + 1.0);
    const double y = 1.0 - ((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t * std::exp(-x * x);
    return sign * y;
}

// At ts 1, 5 ms still earns 1, 65 ms about 0, and 122.5 ms -2.75, halfway to the -5.5 reached at
// 180.
double EtternaFunctions::wife3(double maxms, double ts) {
    const double maxPoints = 1.0;
    const double missWeight = -5.5;
    const double ridic = 5 * ts;
    const double maxBooWeight = 180 * ts;
    const double zero = 65 * std::pow(ts, 0.75);
    const double spread = 22.7 * std::pow(ts, 0.75);
    if (maxms <= ridic) return maxPoints;
    if (maxms <= zero) return maxPoints * erf((zero - maxms) / spread);
    if (maxms <= maxBooWeight) return (maxms - zero) * missWeight / (maxBooWeight - zero);
    return missWeight;
}
