#include "flx/platform/FpsCounter.hpp"

#include <algorithm>
#include <cmath>

namespace flx {

FpsCounter::FpsCounter(double drawRate) : currentFps_(std::max(1.0, drawRate)) {}

void FpsCounter::frameDrawn(double nowMs) {
    frameTimes_.push_back(nowMs);
    while (!frameTimes_.empty() && frameTimes_.front() <= nowMs - 1000) frameTimes_.pop_front();
    // Averaging with the previous value keeps the text from flickering between two numbers.
    currentFps_ = std::max(1.0, std::round((double(frameTimes_.size()) + currentFps_) / 2));
}

}  // namespace flx
