#pragma once

#include "audio/Synth.hpp"

#include <cstdint>
#include <string>

namespace assetgen::audio {

enum class Vowel { A, E, I, O, U };

// How one character sings: a buzzing source through vowel formants, or a chip square.
struct Singer {
    Shape source = Shape::Saw;
    int octave = 0;             // semitones added to the melody (the register)
    double formantShift = 1.0;  // 1 a man's vowels, ~1.2 a woman's, ~1.35 a child's
    double vibrato = 0.25;      // semitones
    double breath = 0.05;       // hiss mixed into the voice
    double growl = 0;           // 0..1, rough and distorted
    double detune = 0;          // cents of a doubled second voice, 0 for none
    bool chip = false;          // 8-bit square voice, no formants
};

// The voice of each character key of the charts (unknown keys sing with a plain voice).
Singer singerFor(const std::string& character);

// One sung syllable of `gate` seconds at MIDI pitch `note`. With `consonant` it starts with a
// click and a burst at its very first sample (so the onset is sharp); it is silent from
// gate + 10 ms on. `glide` bends the pitch by that many semitones over the note.
Mono sing(const Singer& singer, double note, double gate, Vowel vowel, std::uint32_t seed, bool consonant = true,
          double glide = 0);

// Release time of a sung note after its gate.
constexpr double SING_RELEASE = 0.010;

} // namespace assetgen::audio
