#pragma once

#include "BpmChangeEvent.hpp"

#include <vector>

class SongData;

// The one song clock: the screens move songPosition, the beat-aware states turn it into steps.
class Conductor {
public:
    static int bpm;
    static double crochet;
    static double stepCrochet;
    static double songPosition;
    static double lastSongPos;
    static double offset;
    static int safeFrames;
    static double safeZoneOffset;
    static std::vector<BpmChangeEvent> bpmChangeMap;

    static void changeBPM(int newBpm);
    static void mapBPMChanges(const SongData& song);
};
