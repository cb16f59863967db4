// A chart file as the song menus read it: the chart reader, every section as the play state reads
// it, and the song clock's tempo map.
#include "FuzzInput.hpp"

#include "Conductor.hpp"
#include "Song.hpp"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::silenceTraces();
    (void)quiet;
    try {
        const SongData chart = Song::parseJSONshit(std::string(fuzz::text(data, size)));
        (void)chart.song(), (void)chart.speed(), (void)chart.player1(), (void)chart.player2();
        for (std::size_t i = 0; i < chart.sectionCount(); ++i) {
            const SectionData section = chart.section(i);
            (void)section.sectionNotes();
            (void)section.lengthInSteps(), (void)section.mustHitSection(), (void)section.altAnim();
        }
        Conductor::changeBPM(chart.bpm());
        Conductor::mapBPMChanges(chart);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
