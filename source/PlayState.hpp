#pragma once

#include "SongData.hpp"

#include <memory>
#include <string>
#include <vector>

// The play screen. Its statics carry the selection a menu makes into the next play, and the few
// values that outlive one song.
class PlayState {
public:
    static std::string curStage;
    static std::shared_ptr<SongData> SONG;
    static bool isStoryMode;
    static int storyWeek;
    static std::vector<std::string> storyPlaylist;
    static int storyDifficulty;
    static int shits;
    static int bads;
    static int goods;
    static int sicks;
    static bool loadRep;
    static int misses;
    static bool offsetTesting;
    static int campaignScore;
    static double daPixelZoom;
    static bool theFunne;
    static int repPresses;
    static int repReleases;
};
