/*
 * Renders sung syllables from a small description of a voice. A lookup by character key yields the
 * voice settings, and the synthesis then runs one loop per sample: pitch, source, vowel filters or
 * plain chip tone, distortion, envelope, and last the consonant. Randomness comes from the seed
 * passed in, so equal arguments give equal samples.
 */
#include "audio/Singer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace assetgen::audio {
namespace {

struct Formants {
    std::array<double, 3> hz;
    std::array<double, 3> gain;
};

// The three strongest resonances of each vowel with their relative loudness, before the singer's
// shift. U leaves the switch by break, so the final return also covers a value outside the enum.
Formants formantsOf(Vowel vowel) {
    switch (vowel) {
    case Vowel::A:
        return {{730, 1090, 2440}, {1.0, 0.5, 0.25}};
    case Vowel::E:
        return {{530, 1840, 2480}, {1.0, 0.45, 0.25}};
    case Vowel::I:
        return {{300, 2290, 3010}, {1.0, 0.4, 0.3}};
    case Vowel::O:
        return {{570, 840, 2410}, {1.0, 0.6, 0.15}};
    case Vowel::U:
        break;
    }
    return {{320, 870, 2240}, {1.0, 0.4, 0.1}};
}

} // namespace

Singer singerFor(const std::string& character) {
    Singer s;
    // A prefix test: every key that begins with "bf" ends in this branch and never reaches the
    // table.
    if (character.rfind("bf", 0) == 0) {
        s.octave = 12, s.formantShift = 1.25, s.vibrato = 0.2;
        if (character.find("pixel") != std::string::npos)
            s.chip = true, s.source = Shape::Pulse;
        if (character == "bf-bad")
            s.detune = 45, s.growl = 0.15;
        return s;
    }
    // Values follow the field order of Singer: source, octave, formantShift, vibrato, breath,
    // growl, detune, chip.
    static const std::map<std::string, Singer> TABLE{
        {"dad", {Shape::Saw, 0, 1.0, 0.3, 0.04, 0.1, 0, false}},
        {"gf", {Shape::Saw, 12, 1.22, 0.35, 0.08, 0, 0, false}},
        {"gf-bad", {Shape::Saw, 12, 1.22, 0.5, 0.1, 0.2, 40, false}},
        {"spooky", {Shape::Saw, 12, 1.38, 0.3, 0.06, 0, 18, false}},
        {"monster", {Shape::Saw, 0, 0.85, 0.15, 0.1, 0.7, 12, false}},
        {"monster-christmas", {Shape::Saw, 0, 0.85, 0.15, 0.12, 0.8, 15, false}},
        {"monster-iphone", {Shape::Saw, 0, 0.85, 0.2, 0.12, 0.6, 30, false}},
        {"pico", {Shape::Pulse, 0, 1.1, 0.15, 0.05, 0.1, 0, false}},
        {"pico-bad", {Shape::Pulse, 0, 1.1, 0.3, 0.1, 0.3, 35, false}},
        {"mom-car", {Shape::Saw, 12, 1.18, 0.45, 0.05, 0, 0, false}},
        {"mom", {Shape::Saw, 12, 1.18, 0.45, 0.05, 0, 0, false}},
        {"parents-christmas", {Shape::Saw, 0, 1.0, 0.3, 0.04, 0.1, 0, false}},
        {"senpai", {Shape::Pulse, 0, 1.1, 0.2, 0.02, 0, 0, true}},
        {"senpai-angry", {Shape::Saw, 0, 1.05, 0.1, 0.05, 0.45, 0, false}},
        {"senpai-pixel", {Shape::Pulse, 0, 1.1, 0.2, 0.02, 0, 0, true}},
        {"senpai-angry-pixel", {Shape::Square, 0, 1.1, 0.1, 0.02, 0.3, 0, true}},
        {"spirit", {Shape::Saw, 0, 0.95, 0.6, 0.15, 0.4, 25, false}},
        {"spirit-template", {Shape::Saw, 0, 0.95, 0.6, 0.15, 0.4, 25, false}},
        {"spirit-pixel", {Shape::Square, 0, 1.0, 0.6, 0.1, 0.3, 20, true}},
        {"spirit-pixelnew", {Shape::Square, 0, 1.0, 0.6, 0.1, 0.3, 20, true}},
    };
    auto it = TABLE.find(character);
    return it != TABLE.end() ? it->second : s;
}

Mono sing(const Singer& singer, double note, double gate, Vowel vowel, std::uint32_t seed, bool consonant,
          double glide) {
    Mono out(framesOf(gate + SING_RELEASE), 0.0f);
    const double base = note + singer.octave;
    Osc voice(singer.source, 0.3), twin(singer.source, 0.3, 0.5);
    Noise noise(seed);
    const Formants f = formantsOf(vowel);
    std::array<Biquad, 3> filters{};
    for (std::size_t k = 0; k < filters.size(); ++k) {
        const double hz = f.hz[k] * singer.formantShift;
        // The second argument is centre over bandwidth, with bandwidths of 60, 85 and 110 Hz. An
        // unshifted A has its first filter at 730 Hz with a q of 730 / 60, about 12.
        filters[k] = Biquad::bandpass(hz, hz / (60 + 25 * double(k)));
    }
    Biquad hiss = Biquad::highpass(3200, 0.8);
    // Gives 5.2 to 5.8 Hz, so that different seeds don't waver in step. Seed 11 leaves remainder 4
    // and gets 5.6 Hz.
    const double vibratoRate = 5.2 + double(seed % 7) * 0.1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / RATE;
        // A little scoop up into the note, then vibrato once the note has settled.
        const double scoop = -0.35 * std::exp(-t / 0.025);
        // Vibrato is zero for the first 0.12 s and reaches full depth at 0.27 s.
        const double vib = singer.vibrato * std::min(1.0, std::max(0.0, t - 0.12) / 0.15) * std::sin(2 * M_PI * vibratoRate * t);
        // The glide runs linearly and is complete at the gate. The lower bound of 0.01 avoids a
        // division by zero for an empty gate.
        const double hz = midiHz(base + scoop + vib + glide * std::min(1.0, t / std::max(gate, 0.01)));
        float source = voice.next(hz);
        if (singer.detune != 0)
            source = 0.6f * source + 0.6f * twin.next(hz * std::pow(2.0, singer.detune / 1200));
        source += noise.next() * float(singer.breath);

        float v;
        if (singer.chip) {
            v = source * 0.5f;
        } else {
            v = 0;
            for (std::size_t k = 0; k < filters.size(); ++k)
                v += filters[k].process(source) * float(f.gain[k]);
            v *= 2.2f;
        }
        if (singer.growl > 0) {
            // A 31 Hz tremble in loudness, driven into tanh for distortion. More growl means more
            // drive, and the division holds the peak down: at 0.9 the drive is 3.7 and the output
            // stays below 1 / 1.9.
            const double rough = 1 + singer.growl * 0.6 * std::sin(2 * M_PI * 31 * t);
            v = float(std::tanh(v * rough * (1 + 3 * singer.growl)) / (1 + singer.growl));
        }
        // The envelope comes after the formants, so that the note stops dead on its release.
        double level = std::min(1.0, t / (consonant ? 0.004 : 0.02));
        if (t > gate)
            level *= std::max(0.0, 1 - (t - gate) / SING_RELEASE);
        // Rounds the volume up to sixteenth-like steps of 1/15, then lets the note sink to 0.55 of
        // its level by 0.675 s.
        if (singer.chip)
            level = std::ceil(level * 15) / 15 * std::max(0.55, 1 - t / 1.5);
        float burst = 0;
        if (consonant && t >= 0.001 && t < 0.012) {
            // The chip voice keeps only the sign of the noise, which gives a harsh two-level burst
            // instead of a filtered hiss.
            const float n = singer.chip ? (noise.next() > 0 ? 1.0f : -1.0f) : hiss.process(noise.next()) * 2.0f;
            burst = n * 0.45f * float(1 - t / 0.012);
        }
        // The tongue's click: full level on the very first sample, gone within a few ms.
        const float click = !consonant ? 0.0f : float(0.9 * std::cos(2 * M_PI * 2000 * t) * std::exp(-t / 0.002));
        // Burst and click bypass the envelope, whose 4 ms rise would otherwise swallow the sharp
        // onset.
        out[i] = v * float(level) * 0.55f + burst + click;
    }
    return out;
}

} // namespace assetgen::audio
