/*
 * Draws random values from a seedable generator, with integer, real and boolean all built on unit.
 * Values queued by inject are handed out first, in order, and seed drops them.
 */
#include "flx/util/Random.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace flx {

Random::Random()
    : Random(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())) {}

Random::Random(std::uint64_t seed) : generator_(seed) {}

void Random::seed(std::uint64_t seed) {
    generator_.seed(seed);
    injected_.clear();
}

void Random::inject(const std::vector<double>& units) {
    injected_.insert(injected_.end(), units.begin(), units.end());
}

double Random::unit() {
    if (!injected_.empty()) {
        double value = injected_.front();
        injected_.pop_front();
        return value;
    }
    // The top 53 bits make a double in [0, 1) with every value equally spaced.
    return double(generator_() >> 11) * 0x1.0p-53;
}

int Random::integer(int min, int max) {
    if (min > max) std::swap(min, max);
    // Worked out in double because max - min + 1 can overflow an int.
    double span = double(max) - double(min) + 1;
    auto offset = std::int64_t(std::floor(unit() * span));
    // For 1 to 4, a unit of 0.5 gives 1 + 2 = 3; the cap matters for an injected 1.0, which would
    // give 5.
    return int(std::min<std::int64_t>(std::int64_t(min) + offset, max));
}

double Random::real(double min, double max) { return min + unit() * (max - min); }

bool Random::boolean(double chance) { return real(0, 100) < chance; }

}  // namespace flx
