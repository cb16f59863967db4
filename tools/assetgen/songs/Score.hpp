#pragma once

#include "songs/SongTable.hpp"

#include <cstddef>
#include <vector>

namespace assetgen::songs {

// Semitones above the tonic of a scale degree (degrees below 0 or above 6 change octave).
int scaleNote(Mode mode, int degree);

// Frame of the audio at which a step starts: the same rounding for the music, the vocals and the
// charts, so that a note of the chart lands on its sung note to the sample.
std::size_t frameOfStep(double stepMs, int step);

// What the band plays: the chords and how hard each bar drives.
struct Groove {
    int bpm = 120;
    int bars = 0;
    Flavour flavour = Flavour::Stage;
    int root = 48;
    Mode mode = Mode::Major;
    unsigned seed = 1;
    int chordSteps = 16;      // steps per chord
    std::vector<int> chords;  // root degree of each chord, in order
    // Per bar: 0 intro, 1 light, 2 full, 3 peak, -1 the closing chord (and silence after it).
    std::vector<int> energy;
    double stepMs() const { return ((60.0 / bpm) * 1000) / 4; }
};

struct SungNote {
    int step;       // from the start of the song
    int length;     // steps until the next note or rest
    int degree;     // scale degree above the tonic
    int lane;       // 0 left, 1 down, 2 up, 3 right
    bool player;    // the player's side sings it
    bool alt;       // the opponent's second singer sings it
    bool chord;     // hard charts add `chordLane`, and the vocals sing a third above as well
    int chordLane;
};

struct Section {
    bool mustHit;
    bool altAnim;
};

// One song's music as data: the instrumental, the vocals and the charts are all made from it.
struct Score {
    SongInfo info;
    Groove groove;
    std::vector<Section> sections;  // one per bar
    std::vector<SungNote> notes;    // in time order
};

Score compose(const SongInfo& info);

} // namespace assetgen::songs
