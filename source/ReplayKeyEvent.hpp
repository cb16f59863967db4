#pragma once

#include <string>

// One press or release of a lane: the song clock in ms of the frame it was seen, and the lane
// ("left", "down", "up" or "right").
struct ReplayKeyEvent {
    double time = 0;
    std::string key;
};
