#pragma once

#include "ReplayKeyEvent.hpp"

#include <string>
#include <vector>

// The contents of one replay file. The timestamp is kept as the text the file holds, local time
// "%Y-%m-%d %H:%M:%S".
struct ReplayData {
    std::string songName;
    int songDiff = 0;
    std::vector<ReplayKeyEvent> keyPresses;
    std::vector<ReplayKeyEvent> keyReleases;
    std::string replayGameVer;
    std::string timestamp;
};
