#pragma once

#include "audio/Wave.hpp"
#include "songs/Score.hpp"

#include <vector>

namespace assetgen::songs {

// A melody played by an instrument over the band (the lead of the menu tunes).
struct LeadNote {
    int step;
    int length;
    int note;  // MIDI
};

enum class Lead { Pluck, Bell, Chip, Brass, Organ };

// The instrumental of a groove: drums, bass and chords in the stage's sound, in stereo. The wave
// is `tail` seconds longer than the bars so that the last notes ring out: cut it for a song,
// fold it for a loop.
audio::Wave playBand(const Groove& groove, double tail);

void playLead(audio::Wave& wave, const Groove& groove, const std::vector<LeadNote>& notes, Lead lead, float gain);

} // namespace assetgen::songs
