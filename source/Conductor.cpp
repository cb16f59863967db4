/*
 * Keeps the song's timing numbers in statics and builds the table of tempo changes from a chart. A
 * beat lasts 60 / bpm seconds, held in milliseconds, and a step is a quarter of it: 100 bpm gives
 * 600 and 150. mapBPMChanges follows a running tempo of its own, so bpm, crochet and stepCrochet
 * change only through changeBPM.
 */
#include "Conductor.hpp"

#include "SongData.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/platform/Trace.hpp"

#include <fmt/format.h>

int Conductor::bpm = 100;
double Conductor::crochet = (60.0 / bpm) * 1000;
double Conductor::stepCrochet = crochet / 4;
double Conductor::songPosition = 0;
double Conductor::lastSongPos = 0;
double Conductor::offset = 0;
int Conductor::safeFrames = 10;
double Conductor::safeZoneOffset = (safeFrames / 60.0) * 1000;
std::vector<BpmChangeEvent> Conductor::bpmChangeMap;

void Conductor::changeBPM(int newBpm) {
    bpm = newBpm;
    crochet = (60.0 / newBpm) * 1000;
    stepCrochet = crochet * 0.25;
}

void Conductor::mapBPMChanges(const SongData& song) {
    bpmChangeMap.clear();
    int curBPM = song.bpm();
    int totalSteps = 0;
    double totalPos = 0;
    const std::size_t sections = song.sectionCount();
    for (std::size_t i = 0; i < sections; ++i) {
        const SectionData section = song.section(i);
        if (section.changeBPM() && (!section.hasBpm() || section.bpm() != curBPM)) {
            curBPM = flx::Haxe::toInt(section.bpm());
            // Pushed before this section's steps are added, so the change sits at the section's
            // start: after one 16-step section at 100 bpm it gets stepTime 16 and songTime 2400.
            bpmChangeMap.push_back({totalSteps, totalPos, curBPM});
        }
        const int deltaSteps = section.lengthInSteps();
        totalSteps = flx::Haxe::saturate(double(totalSteps) + deltaSteps);
        totalPos += (60.0 / curBPM) * 1000 * 0.25 * deltaSteps;
    }
    std::string text = "[";
    for (const auto& change : bpmChangeMap) {
        if (text.size() > 1) text += ",";
        text += fmt::format("{{stepTime: {}, songTime: {}, bpm: {}}}", change.stepTime, change.songTime, change.bpm);
    }
    FLX_TRACE("new BPM map BUDDY {}]", text);
}
