#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <vector>

namespace flx {

// The game's random numbers. Every draw takes one unit value in [0, 1), from the generator or,
// while any are queued, from the values a test injected, so a test can script outcomes exactly.
class Random {
public:
    // Seeded from the clock.
    Random();
    explicit Random(std::uint64_t seed);

    void seed(std::uint64_t seed);

    // The next draws use these unit values in [0, 1), in order; then the generator resumes.
    void inject(const std::vector<double>& units);

    // An integer from min to max, both included (the bounds may come in either order).
    int integer(int min, int max);

    // A float between min and max.
    double real(double min = 0, double max = 1);

    // True with a chance of `chance` percent: real(0, 100) < chance.
    bool boolean(double chance = 50);

    // One element, every one equally likely. The list must not be empty.
    template <typename T>
    const T& getObject(const std::vector<T>& items) {
        if (items.empty()) throw std::out_of_range("Random::getObject of an empty list");
        return items[std::size_t(integer(0, int(items.size()) - 1))];
    }

private:
    double unit();

    std::mt19937_64 generator_;
    std::deque<double> injected_;
};

}  // namespace flx
