#pragma once

#include "audio/Wave.hpp"

#include <cstdint>

namespace assetgen::audio {

double midiHz(double note);

enum class Shape { Sine, Triangle, Saw, Square, Pulse };

// A band-limited oscillator (PolyBLEP edges on saw and square), one sample per call.
class Osc {
public:
    explicit Osc(Shape shape, double pulseWidth = 0.25, double phase = 0) : shape_(shape), width_(pulseWidth), phase_(phase) {}
    float next(double hz);

private:
    Shape shape_;
    double width_;
    double phase_;
};

// Seeded white noise: the same seed always gives the same hiss.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    float next();

private:
    std::uint32_t state_;
};

// Attack, decay to the sustain level, release after the gate closes; times in seconds.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.05;
    float at(double t, double gate) const;
};

// Robert Bristow-Johnson's biquad filters.
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.707);
    static Biquad highpass(double hz, double q = 0.707);
    static Biquad bandpass(double hz, double q);
    float process(float x);
    // Moves the corner without resetting the state (for sweeps).
    void retune(double hz, double q, bool high);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Pitched instruments: each renders one note of `gate` seconds plus its release.
Mono pluck(double hz, double gate, double brightness, std::uint32_t seed);  // plucked string
Mono pad(double hz, double gate, double cutoff);                             // detuned saws
Mono organ(double hz, double gate);                                          // drawbar sines
Mono bell(double hz, double gate);                                           // FM bell
Mono chip(double hz, double gate, double duty, double decay);                // square, stepped volume
Mono synthBass(double hz, double gate, double cutoff, Shape shape);          // filtered bass
Mono triangleBass(double hz, double gate);                                   // chip bass
Mono brass(double hz, double gate);                                          // swelling saw stab

// Drums, each one hit; `tone` shifts the pitch, `chip` gives the stepped 8-bit version.
Mono kick(double punch, bool chip);
Mono snare(double tone, bool chip, std::uint32_t seed);
Mono hat(bool open, bool chip, std::uint32_t seed);
Mono clap(std::uint32_t seed);
Mono crash(std::uint32_t seed);
Mono jingle(std::uint32_t seed);  // sleigh bells

// Quantises the signal to `levels` steps per unit and holds each sample `hold` times (lo-fi).
void crush(Mono& signal, int levels, int hold);

// A stereo room: parallel damped combs into allpasses, different lengths per side.
void addReverb(Wave& wave, const Wave& send, double room, double damp, float wet);

} // namespace assetgen::audio
