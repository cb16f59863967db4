// The songs of the weeks as the build wrote them: audio, charts, and vocals that sing the charts.
#include "GeneratedAssets.hpp"
#include "OggFile.hpp"

#include "Song.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// One song with the values its charts must carry. beatsNeeded is one more than the last beat an
// event uses, so 48 covers beat 47; 0 sets no minimum length.
struct SongCase {
    const char* song;
    const char* player1;
    const char* player2;
    int beatsNeeded;  // the song must run past every beat its events are keyed to
};

// Players as each stage and its girlfriend rules expect them; beat events: Tutorial cheers on
// beat 47, Bopeebo mutes its vocals on beats 128-130, Fresh changes the dance on beat 112, Milf
// zooms on beats 168-199.
const SongCase SONGS[] = {
    {"Tutorial", "bf", "gf", 48},
    {"Bopeebo", "bf", "dad", 131},
    {"Fresh", "bf", "dad", 113},
    {"Dadbattle", "bf", "dad", 0},
    {"Spookeez", "bf", "spooky", 0},
    {"South", "bf", "spooky", 0},
    {"Monster", "bf", "monster", 0},
    {"Pico", "bf", "pico", 0},
    {"Philly", "bf", "pico", 0},
    {"Blammed", "bf", "pico", 0},
    {"Satin-Panties", "bf-car", "mom-car", 0},
    {"High", "bf-car", "mom-car", 0},
    {"Milf", "bf-car", "mom-car", 200},
    {"Cocoa", "bf-christmas", "parents-christmas", 0},
    {"Eggnog", "bf-christmas", "parents-christmas", 0},
    {"Winter-Horrorland", "bf-christmas", "monster-christmas", 0},
    {"Senpai", "bf-pixel", "senpai", 0},
    {"Roses", "bf-pixel", "senpai-angry", 0},
    {"Thorns", "bf-pixel", "spirit", 0},
    {"Senpai-Pixel", "bf-pixel2", "senpai-pixel", 0},
    {"Roses-Pixel", "bf-pixel2", "senpai-angry-pixel", 0},
    {"Thorns-Pixel", "bf-pixel2", "spirit-pixel", 0},
    {"No-iPhone", "bf", "monster-iphone", 0},
    {"Bad-Tutorial", "bf-bad", "gf-bad", 0},
    {"Bad-Pico", "bf-bad", "pico-bad", 0},
};

// Ordered from easiest to hardest, because the note counts are later compared by position; the
// empty suffix is the normal chart.
const char* const SUFFIXES[] = {"-easy", "", "-hard"};

// The assets are loaded on the first call and then shared by the test cases in this process.
const GeneratedAssets& built() {
    static const GeneratedAssets assets{MORV_BUILD_ROOT};
    return assets;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so the char is made unsigned first.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Note {
    double time;
    int data;
    double sustain;
};

// Onsets of the vocal track: where the sound jumps out of silence. Every sung note starts from
// silence, so a sample above `loud` with nothing above `quiet` 4 to 15 ms before it is an onset
// (the 4 ms leave room for the codec's pre-echo).
std::vector<double> onsetsMs(const OggFile& voices) {
    float peak = 0;
    for (float v : voices.mono)
        peak = std::max(peak, std::abs(v));
    // Both thresholds scale with the loudest sample, so the detection does not depend on the
    // volume of the mix. On a silent track both are 0, every sample counts as above quiet, and no
    // onset is reported.
    const float loud = 0.25f * peak, quiet = 0.03f * peak;
    const long rate = voices.rate;
    // In samples: at 44100 Hz before is 661 and gap is 176, so the stretch from 661 to 176 samples
    // ahead of an onset must be quiet.
    const long before = rate * 15 / 1000, gap = rate * 4 / 1000;
    std::vector<double> onsets;
    // The far negative start makes the time before the track count as silence.
    long lastQuietBreak = -1'000'000;  // last sample above `quiet`
    // For each sample, the index of the latest one at or before it that reached quiet. One lookup
    // then replaces a scan of the whole window.
    std::vector<long> lastAbove(voices.mono.size());
    for (std::size_t i = 0; i < voices.mono.size(); ++i) {
        if (std::abs(voices.mono[i]) >= quiet)
            lastQuietBreak = long(i);
        lastAbove[i] = lastQuietBreak;
    }
    // Starting at gap keeps the index i - gap from going below zero.
    for (long i = gap; i < long(voices.mono.size()); ++i) {
        if (std::abs(voices.mono[std::size_t(i)]) < loud)
            continue;
        if (lastAbove[std::size_t(i - gap)] < i - before) {
            onsets.push_back(double(i) * 1000.0 / double(rate));
            // Skips 20 ms so that the following peaks of the same note are not tested again.
            // Onsets closer together than that are reported once.
            i += rate * 20 / 1000;
        }
    }
    return onsets;
}

class SongAssets : public testing::TestWithParam<SongCase> {};

// Checks the three charts of a song against its two audio files, then compares the notes of all
// three with the onsets heard in the vocals. ASSERT guards what later lines depend on and ends the
// case; EXPECT lets it go on and report more mismatches.
TEST_P(SongAssets, ChartsArePlayableAgainstTheirMusic) {
    const SongCase& c = GetParam();
    // Folder and file names are lower case with the hyphens kept, as in "no-iphone", while the
    // song field inside the chart keeps its capitals.
    const std::string folder = lower(c.song);
    const std::string instPath = "assets/songs/" + folder + "/Inst.ogg";
    const std::string voicesPath = "assets/songs/" + folder + "/Voices.ogg";
    ASSERT_TRUE(built().find("songs", instPath)) << instPath;
    ASSERT_TRUE(built().find("songs", voicesPath)) << voicesPath;
    // The music is needed just for its rate and length, so its samples are not decoded; the vocals
    // are decoded for the onset search.
    const OggFile inst = OggFile::read(built().root() / instPath, false);
    const OggFile voices = OggFile::read(built().root() / voicesPath, true);
    ASSERT_TRUE(inst.opened && voices.opened);
    EXPECT_EQ(inst.rate, voices.rate);
    EXPECT_EQ(inst.frames, voices.frames) << "the vocals run as long as the music";
    const double lengthMs = inst.seconds() * 1000;

    std::vector<std::size_t> counts;
    // Merged over the three charts, since they share one vocal track: a note from any difficulty
    // needs an onset, and an onset needs a note in at least one of them.
    std::set<double> noteTimes;
    // Neither flag is reset between charts, so a chord or a hold found in any of the three sets
    // it.
    bool chords = false, holds = false;
    for (const char* suffix : SUFFIXES) {
        const std::string path = "assets/data/" + folder + "/" + folder + suffix + ".json";
        SCOPED_TRACE(path);
        ASSERT_TRUE(built().find("default", path));
        const SongData song = Song::parseJSONshit(built().read(path), path);
        const auto& chart = song.json();
        EXPECT_EQ(chart.value("song", ""), c.song);
        EXPECT_EQ(chart.value("player1", ""), c.player1);
        EXPECT_EQ(chart.value("player2", ""), c.player2);
        EXPECT_TRUE(chart.value("needsVoices", false));
        EXPECT_GT(chart.value("speed", 0.0), 0.0);
        ASSERT_TRUE(chart.contains("bpm") && chart["bpm"].is_number_integer());
        const int bpm = chart["bpm"];
        ASSERT_GT(bpm, 0);
        // A step is a quarter of a beat: at 100 bpm a beat lasts 600 ms and a step 150 ms. A
        // section of 16 steps is then 2400 ms, and 48 needed beats ask for 28800 ms of music.
        const double stepMs = ((60.0 / bpm) * 1000) / 4;
        EXPECT_GE(lengthMs, c.beatsNeeded * 4 * stepMs) << "the song ends before its last beat event";
        ASSERT_TRUE(chart.contains("notes") && chart["notes"].is_array());
        EXPECT_LE(chart["notes"].size() * 16 * stepMs, lengthMs + 1) << "sections run past the music";

        std::size_t count = 0;
        long pieces = 0;
        std::map<double, int> perTime;
        for (std::size_t s = 0; s < chart["notes"].size(); ++s) {
            const auto& section = chart["notes"][s];
            EXPECT_EQ(section.value("lengthInSteps", 0), 16);
            for (const auto& entry : section["sectionNotes"]) {
                ASSERT_TRUE(entry.is_array() && entry.size() == 3 && entry[1].is_number_integer()) << entry;
                const Note n{entry[0], entry[1], entry[2]};
                ASSERT_TRUE(std::isfinite(n.time) && std::isfinite(n.sustain));
                EXPECT_TRUE(n.data >= 0 && n.data <= 7) << entry;
                EXPECT_LT(n.data, 4) << "a section holds the notes of the side that sings it: " << entry;
                // Times are stored in milliseconds, so the division may miss a whole number by a
                // rounding error. At 150 ms a step, 450 gives 3 and passes, while 460 gives about
                // 3.07 and fails.
                const double step = n.time / stepMs;
                EXPECT_NEAR(step, std::round(step), 1e-6) << "off the step grid: " << entry;
                // Section s covers the time from its first step up to, but not including, the
                // first step of the next. With 2400 ms sections, a note at exactly 2400 belongs to
                // section 1 and not to section 0.
                EXPECT_GE(n.time, double(s) * 16 * stepMs - 1e-6) << entry;
                EXPECT_LT(n.time, double(s + 1) * 16 * stepMs) << "note outside its section: " << entry;
                EXPECT_GE(n.sustain, 0);
                EXPECT_LE(n.time + n.sustain, lengthMs) << entry;
                holds = holds || n.sustain > 0;
                pieces += 1 + long(std::floor(n.sustain / stepMs));
                // A second note at exactly the same time in one chart makes a chord. Once one is
                // found the short circuit stops the counting.
                chords = chords || ++perTime[n.time] > 1;
                noteTimes.insert(n.time);
                ++count;
            }
        }
        counts.push_back(count);
    }
    // Guards the indexing below.
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_LT(counts[0], counts[1]) << "easy is sparser than normal";
    EXPECT_LT(counts[1], counts[2]) << "normal is sparser than hard";
    EXPECT_TRUE(chords && holds) << "hard has chords and holds";

    // Every chart note lands on a sung onset, and every sung onset is a chart note.
    const std::vector<double> onsets = onsetsMs(voices);
    for (double t : noteTimes) {
        // The onsets were collected in rising order, which the binary search needs. It finds the
        // first onset not earlier than 1 ms before the note: for a note at 600, an onset at 600.4
        // passes and one at 601.5 fails.
        auto it = std::lower_bound(onsets.begin(), onsets.end(), t - 1.0);
        EXPECT_TRUE(it != onsets.end() && *it <= t + 1.0) << "no sung onset within 1 ms of the note at " << t;
    }
    for (double o : onsets) {
        auto it = noteTimes.lower_bound(o - 1.0);
        EXPECT_TRUE(it != noteTimes.end() && *it <= o + 1.0) << "sung onset at " << o << " ms has no chart note";
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// "Satin-Panties" becomes "SatinPanties".
INSTANTIATE_TEST_SUITE_P(Weeks, SongAssets, testing::ValuesIn(SONGS), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.song))
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
    return name;
});

} // namespace
