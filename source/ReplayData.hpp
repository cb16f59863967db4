#pragma once

#include "ReplayKeyEvent.hpp"

#include <optional>
#include <string>
#include <vector>

// The contents of one replay file. The timestamp is kept as the text the file holds, local time
// "%Y-%m-%d %H:%M:%S". Nothing fills in a key the file lacks: the version and the timestamp are
// then absent, and the difficulty counts as 0.
struct ReplayData {
    std::string songName;
    int songDiff = 0;
    std::vector<ReplayKeyEvent> keyPresses;
    std::vector<ReplayKeyEvent> keyReleases;
    std::optional<std::string> replayGameVer;
    std::optional<std::string> timestamp;
};
