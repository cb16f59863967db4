/*
 * Turns a composed score into the JSON chart of one difficulty and names its path. One empty
 * section is laid out per score section, then the kept notes are dropped in by step, so the score
 * needs a section for every bar its notes reach. The difficulties share one melody and differ in
 * notes kept, hold threshold and scroll speed.
 */
#include "songs/Chart.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace assetgen::songs {
namespace {

bool keeps(const SungNote& n, Difficulty d) {
    switch (d) {
    case Difficulty::Easy:
        // Long notes between beats survive too: step 6 with length 4 stays, with length 2 it goes.
        return n.step % 4 == 0 || (n.step % 2 == 0 && n.length >= 4);
    case Difficulty::Normal:
        return n.step % 2 == 0;
    case Difficulty::Hard:
        break;
    }
    return true;
}

// Shortest note that is charted as a hold.
int holdFrom(Difficulty d) {
    return d == Difficulty::Hard ? 3 : d == Difficulty::Normal ? 4 : 6;
}

double round1(double v) {
    return std::round(v * 10) / 10;
}

} // namespace

std::string chartPath(const SongInfo& info, Difficulty difficulty) {
    const char* suffix = difficulty == Difficulty::Easy ? "-easy" : difficulty == Difficulty::Hard ? "-hard" : "";
    return "data/" + info.folder() + "/" + info.folder() + suffix + ".json";
}

std::string chartJson(const Score& score, Difficulty difficulty) {
    using Json = nlohmann::ordered_json;
    const SongInfo& info = score.info;
    const double stepMs = info.stepMs();
    Json sections = Json::array();
    for (const Section& s : score.sections)
        sections.push_back(Json{{"sectionNotes", Json::array()}, {"lengthInSteps", 16}, {"typeOfSection", 0},
                                {"mustHitSection", s.mustHit}, {"bpm", info.bpm}, {"changeBPM", false},
                                {"altAnim", s.altAnim}});
    for (const SungNote& n : score.notes) {
        if (!keeps(n, difficulty))
            continue;
        const double time = n.step * stepMs;
        // A hold ends one step before the note does. At 120 BPM a step is 125 ms, so length 4
        // gives 375 ms on normal but 0, a plain tap, on easy.
        const double sustain = n.length >= holdFrom(difficulty) ? (n.length - 1) * stepMs : 0.0;
        Json& notes = sections[std::size_t(n.step / 16)]["sectionNotes"];
        notes.push_back(Json::array({time, n.lane, sustain}));
        if (difficulty == Difficulty::Hard && n.chord)
            notes.push_back(Json::array({time, n.chordLane, sustain}));
    }
    // Rounding keeps one decimal: 1.4 becomes 1.19, then 1.2 on easy, and 1.6 on hard.
    const double speed = difficulty == Difficulty::Easy   ? round1(info.speed * 0.85)
                         : difficulty == Difficulty::Hard ? round1(info.speed + 0.2)
                                                          : info.speed;
    const Json chart{{"song",
                      {{"song", info.song}, {"notes", sections}, {"bpm", info.bpm}, {"needsVoices", true},
                       {"speed", speed}, {"player1", info.player1}, {"player2", info.player2}, {"validScore", true}}}};
    return chart.dump();
}

} // namespace assetgen::songs
