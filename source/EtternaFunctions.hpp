#pragma once

// The timing curve that accuracy is averaged over, built on an error-function approximation.
class EtternaFunctions {
public:
    static constexpr double a1 = 0.254829592;
    static constexpr double a2 = -0.284496736;
    static constexpr double a3 = 1.421413741;
    static constexpr double a4 = -1.453152027;
    static constexpr double a5 = 1.061405429;
    static constexpr double p = 0.3275911;

    static double erf(double x);
    // Points for a timing error of maxms milliseconds at the time scale ts: 1 down to -5.5.
    static double wife3(double maxms, double ts);
};
