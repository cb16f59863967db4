// A chart file as the song menus read it: the chart reader, every section as the play state reads
// it, and the song clock's tempo map.
#include "FuzzInput.hpp"

#include "Conductor.hpp"
#include "Song.hpp"

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace {

// The tempo map still sums section lengths in an int; fuzz.sh asks to step around that known
// fault (kept under known/chart) so that the runs can find others.
bool stepsOverflow(const SongData& chart) {
    long long steps = 0;
    for (std::size_t i = 0; i < chart.sectionCount(); ++i) {
        steps += chart.section(i).lengthInSteps();
        if (steps > INT_MAX || steps < INT_MIN) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::silenceTraces();
    static const bool avoidKnownFaults = std::getenv("MORV_FUZZ_AVOID_KNOWN") != nullptr;
    (void)quiet;
    try {
        const SongData chart = Song::parseJSONshit(std::string(fuzz::text(data, size)));
        (void)chart.song(), (void)chart.speed(), (void)chart.player1(), (void)chart.player2();
        for (std::size_t i = 0; i < chart.sectionCount(); ++i) {
            const SectionData section = chart.section(i);
            (void)section.sectionNotes();
            (void)section.lengthInSteps(), (void)section.mustHitSection(), (void)section.altAnim();
        }
        if (avoidKnownFaults && stepsOverflow(chart)) return 0;
        Conductor::changeBPM(chart.bpm());
        Conductor::mapBPMChanges(chart);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
