/*
 * Builds instrument notes, drum hits and effects as plain sample buffers. Oscillators, noise,
 * envelopes and filters are small pieces that produce one sample per call and, apart from the
 * envelope, carry state from call to call. Each instrument sets up its own pieces, sizes a buffer
 * and fills it in a single pass from first sample to last. Bit crushing and reverb instead work on
 * a signal that already exists.
 */
#include "audio/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::audio {
namespace {

constexpr double TAU = 2 * M_PI;

// Smooths the jump of a waveform over one sample on either side, which reduces aliasing. t is the
// phase since the jump and dt the phase step per sample. For a rising jump the result is added,
// for a falling one subtracted. A saw at phase 0 gives 2 * 0 - 1 - (-1) = 0, the middle of its
// jump.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Room for the note and its release.
Mono buffer(double gate, double release) {
    // The extra frame means that even a note of no length yields a sample.
    return Mono(framesOf(gate + release) + 1, 0.0f);
}

double seconds(std::size_t i) {
    return double(i) / RATE;
}

} // namespace

// Note 69 is 440 Hz and 12 notes double the frequency, so 60 gives about 261.6 Hz. Fractions are
// fine, which bends and vibrato rely on.
double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

float Osc::next(double hz) {
    // At no more than half a cycle per sample, one subtraction is enough to wrap the phase, and
    // the two ranges in polyBlep can't overlap. The frequency must not be negative, as the phase
    // wraps only at the top.
    const double dt = std::min(hz / RATE, 0.5);
    double v = 0;
    switch (shape_) {
    case Shape::Sine:
        v = std::sin(TAU * phase_);
        break;
    case Shape::Triangle:
        // Has corners but no jumps, so it needs no correction.
        v = 4 * std::abs(phase_ - 0.5) - 1;
        break;
    case Shape::Saw:
        v = 2 * phase_ - 1 - polyBlep(phase_, dt);
        break;
    case Shape::Square:
        // Rises at phase 0 and falls at 0.5. The second correction shifts the phase by half a
        // cycle so that the falling edge lands on 0.
        v = (phase_ < 0.5 ? 1 : -1) + polyBlep(phase_, dt) - polyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
        break;
    case Shape::Pulse:
        // The same with the falling edge at width_: there the shifted phase is exactly 1 and wraps
        // to 0.
        v = (phase_ < width_ ? 1 : -1) + polyBlep(phase_, dt) - polyBlep(std::fmod(phase_ + 1 - width_, 1.0), dt);
        break;
    }
    // The phase moves on after the value is taken, so the first sample shows the starting phase.
    phase_ += dt;
    if (phase_ >= 1)
        phase_ -= 1;
    return float(v);
}

// A xorshift generator: the sequence depends only on the starting state. A state of zero would
// stay zero and give -1 on every call.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits of a 32-bit state, divided by 2 to the power 23, cover 0 up to 2, and so
    // the result lies from -1 to just below 1.
    return float(double(state_ >> 8) / 8388608.0 - 1.0);
}

// A linear rise to 1, an exponential fall towards sustain, and a linear release. The release
// starts from the level held at the gate, so a note cut off during its attack doesn't jump. Zero
// attack or release is fine, since the comparisons then skip the division.
float Adsr::at(double t, double gate) const {
    auto held = [&](double u) {
        if (u < attack)
            return u / attack;
        return sustain + (1 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < gate)
        return float(held(t));
    if (t >= gate + release)
        return 0;
    return float(held(gate) * (1 - (t - gate) / release));
}

namespace {

// Already divided by a0, so that process needs no division.
struct Coefficients {
    double b0, b1, b2, a1, a2;
};

enum class Kind { Low, High, Band };

Coefficients design(Kind kind, double hz, double q) {
    // The limits keep the cutoff above zero and below half the sample rate. Callers count on this
    // when they multiply a high note into a cutoff.
    const double w0 = TAU * std::clamp(hz, 10.0, RATE * 0.45) / RATE;
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    switch (kind) {
    case Kind::Low:
        return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    case Kind::High:
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    case Kind::Band:
        break;
    }
    // The band-pass lets its centre frequency through at gain 1, whatever the q.
    return {alpha / a0, 0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0};
}

} // namespace

Biquad Biquad::lowpass(double hz, double q) {
    Biquad f;
    const Coefficients k = design(Kind::Low, hz, q);
    f.b0_ = k.b0, f.b1_ = k.b1, f.b2_ = k.b2, f.a1_ = k.a1, f.a2_ = k.a2;
    return f;
}

Biquad Biquad::highpass(double hz, double q) {
    Biquad f;
    const Coefficients k = design(Kind::High, hz, q);
    f.b0_ = k.b0, f.b1_ = k.b1, f.b2_ = k.b2, f.a1_ = k.a1, f.a2_ = k.a2;
    return f;
}

Biquad Biquad::bandpass(double hz, double q) {
    Biquad f;
    const Coefficients k = design(Kind::Band, hz, q);
    f.b0_ = k.b0, f.b1_ = k.b1, f.b2_ = k.b2, f.a1_ = k.a1, f.a2_ = k.a2;
    return f;
}

// Changes the coefficients but keeps the past samples, so a cutoff can sweep in the middle of a
// note without restarting the filter. The flag chooses between high-pass and low-pass.
void Biquad::retune(double hz, double q, bool high) {
    const Coefficients k = design(high ? Kind::High : Kind::Low, hz, q);
    b0_ = k.b0, b1_ = k.b1, b2_ = k.b2, a1_ = k.a1, a2_ = k.a2;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values have to be shifted first, or both slots would end up with the newest
    // sample.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return float(y);
}

// A bright attack that turns dull, like a string. The cutoff falls from a multiple of the pitch
// towards 1.5 times it: with brightness 0.8 it starts at 9.5 times, 4180 Hz for a 440 Hz note.
Mono pluck(double hz, double gate, double brightness, std::uint32_t seed) {
    const double release = 0.06;
    Mono out = buffer(gate, release);
    Osc saw(Shape::Saw), square(Shape::Square, 0.5, 0.25);
    Noise noise(seed);
    Biquad filter = Biquad::lowpass(hz * 8 * brightness, 1.2);
    const Adsr env{0.002, 0.35, 0.25, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        // Every 32 samples is often enough for a smooth sweep and saves a sine and cosine per
        // sample. The update at i = 0 replaces the cutoff given above.
        if (i % 32 == 0)
            filter.retune(hz * (1.5 + 10 * brightness * std::exp(-t / 0.08)), 1.2, false);
        const float pick = t < 0.004 ? noise.next() * 0.5f : 0.0f;
        out[i] = filter.process(0.6f * saw.next(hz) + 0.4f * square.next(hz) + pick) * env.at(t, gate);
    }
    return out;
}

Mono pad(double hz, double gate, double cutoff) {
    const double release = 0.35;
    Mono out = buffer(gate, release);
    Osc a(Shape::Saw, 0, 0.0), b(Shape::Saw, 0, 0.33), c(Shape::Saw, 0, 0.67);
    Biquad filter = Biquad::lowpass(cutoff, 0.9);
    const Adsr env{0.06, 0.4, 0.75, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Detuning by 0.3 percent makes the three saws drift against each other. At 440 Hz the
        // outer two lie 1.32 Hz from the middle one, which gives a slow beating.
        const float v = a.next(hz * 0.997) + b.next(hz) + c.next(hz * 1.003);
        out[i] = filter.process(v / 3) * env.at(seconds(i), gate);
    }
    return out;
}

Mono organ(double hz, double gate) {
    const double release = 0.08;
    Mono out = buffer(gate, release);
    Osc h1(Shape::Sine), h2(Shape::Sine), h3(Shape::Sine), h4(Shape::Sine);
    const Adsr env{0.01, 0.2, 0.85, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        // One 6 Hz wobble of 0.4 percent moves all four harmonics together, so they stay in tune
        // with each other.
        const double wobble = 1 + 0.004 * std::sin(TAU * 6 * t);
        const float v = 0.55f * h1.next(hz * wobble) + 0.3f * h2.next(2 * hz * wobble) +
                        0.18f * h3.next(3 * hz * wobble) + 0.1f * h4.next(4 * hz * wobble);
        out[i] = v * env.at(t, gate);
    }
    return out;
}

Mono bell(double hz, double gate) {
    // The bell fades at its own pace and rings for at least 1.2 s. The gate matters only when it
    // is longer than that.
    const double ring = std::max(gate, 1.2);
    Mono out = buffer(ring, 0.0);
    Osc modulator(Shape::Sine);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        const double index = 2.5 * std::exp(-t / 0.3);
        // Frequency modulation at 3.5 times the pitch, a ratio that gives the clangy partials of
        // metal. The index shrinks with time, so the tone ends as a nearly pure sine.
        const double m = modulator.next(hz * 3.5) * index;
        out[i] = float(std::sin(TAU * hz * t + m)) * float(std::exp(-t / 0.45) * std::min(1.0, t / 0.002));
    }
    return out;
}

Mono chip(double hz, double gate, double duty, double decay) {
    const double release = 0.02;
    Mono out = buffer(gate, release);
    Osc square(Shape::Pulse, duty);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        // Falls linearly to a floor of 0.45, which the rounding below turns into 6/15 = 0.4 for
        // the rest of the gate.
        double level = std::max(0.45, 1 - t / decay);
        if (t > gate)
            level *= std::max(0.0, 1 - (t - gate) / release);
        level = std::floor(level * 15) / 15;  // the 4-bit volume of old sound chips
        out[i] = square.next(hz) * float(level);
    }
    return out;
}

Mono synthBass(double hz, double gate, double cutoff, Shape shape) {
    const double release = 0.05;
    Mono out = buffer(gate, release);
    Osc main(shape, 0.3), sub(Shape::Sine);
    Biquad filter = Biquad::lowpass(cutoff, 1.4);
    const Adsr env{0.004, 0.25, 0.6, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        if (i % 32 == 0)
            filter.retune(cutoff * (0.6 + 1.6 * std::exp(-t / 0.07)), 1.4, false);
        // The sine bypasses the filter, so the bottom stays steady while the cutoff sweeps from
        // 2.2 to about 0.6 times its set value.
        out[i] = (filter.process(main.next(hz)) * 0.7f + sub.next(hz) * 0.5f) * env.at(t, gate);
    }
    return out;
}

Mono triangleBass(double hz, double gate) {
    const double release = 0.01;
    Mono out = buffer(gate, release);
    Osc tri(Shape::Triangle);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Rounds the triangle to coarse steps, which adds the buzz of old chips. The peak becomes
        // 8 / 7.5, slightly above 1.
        const float v = std::round(tri.next(hz) * 7.5f) / 7.5f;
        out[i] = v * (seconds(i) < gate ? 1.0f : float(1 - (seconds(i) - gate) / release));
    }
    return out;
}

Mono brass(double hz, double gate) {
    const double release = 0.12;
    Mono out = buffer(gate, release);
    Osc a(Shape::Saw), b(Shape::Saw, 0, 0.5);
    Biquad filter = Biquad::lowpass(hz * 2, 0.8);
    const Adsr env{0.03, 0.3, 0.7, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        // The filter opens from 1.5 to 6.5 times the pitch during the first 80 ms, so the tone
        // brightens as it swells, as brass does.
        if (i % 32 == 0)
            filter.retune(hz * (1.5 + 5 * std::min(1.0, t / 0.08)), 0.8, false);
        out[i] = filter.process(0.5f * (a.next(hz) + b.next(hz * 1.004))) * env.at(t, gate);
    }
    return out;
}

Mono kick(double punch, bool chip) {
    Mono out(framesOf(chip ? 0.16 : 0.32), 0.0f);
    Osc body(chip ? Shape::Square : Shape::Sine);
    Noise click(7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        // With punch 1 the pitch drops from 162 Hz towards 42 Hz, and that fast fall is heard as
        // the beat.
        const double hz = 42 + 120 * punch * std::exp(-t / 0.035);
        double level = std::exp(-t / (chip ? 0.06 : 0.11));
        if (chip)
            level = std::floor(level * 15) / 15;
        float v = body.next(hz) * float(level);
        if (!chip && t < 0.003)
            v += click.next() * 0.4f;
        out[i] = v;
    }
    return out;
}

Mono snare(double tone, bool chip, std::uint32_t seed) {
    Mono out(framesOf(0.22), 0.0f);
    Noise noise(seed);
    Osc body(Shape::Triangle);
    Biquad band = Biquad::bandpass(2600 * tone, 0.8);
    Biquad high = Biquad::highpass(900);
    float held = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        if (chip) {
            if (i % 6 == 0)
                held = noise.next();
            out[i] = held * float(std::floor(std::exp(-t / 0.07) * 15) / 15);
            continue;
        }
        const float hiss = high.process(band.process(noise.next()) * 2.2f) * float(std::exp(-t / 0.07));
        // The drum's body starts at 1.5 times its pitch and settles at once: 277.5 to 185 Hz for
        // tone 1.
        const float thump = body.next(185 * tone * (1 + 0.5 * std::exp(-t / 0.01))) * float(std::exp(-t / 0.04));
        out[i] = hiss + 0.6f * thump;
    }
    return out;
}

Mono hat(bool open, bool chip, std::uint32_t seed) {
    const double decay = open ? 0.12 : 0.022;
    // After five decay times the level is below 1 percent, so the cut at the end is hardly
    // audible.
    Mono out(framesOf(decay * 5), 0.0f);
    Noise noise(seed);
    Biquad high = Biquad::highpass(7500, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        double level = std::exp(-t / decay);
        if (chip)
            level = std::floor(level * 15) / 15;
        out[i] = (chip ? noise.next() * 0.5f : high.process(noise.next())) * float(level);
    }
    return out;
}

Mono clap(std::uint32_t seed) {
    Mono out(framesOf(0.25), 0.0f);
    Noise noise(seed);
    Biquad band = Biquad::bandpass(1300, 1.1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        // Three quick slaps, then the room.
        const double burst = std::fmod(t, 0.011);
        const double level = t < 0.033 ? std::exp(-burst / 0.003) : std::exp(-(t - 0.033) / 0.06);
        out[i] = band.process(noise.next()) * float(level) * 2.5f;
    }
    return out;
}

Mono crash(std::uint32_t seed) {
    Mono out(framesOf(1.8), 0.0f);
    Noise noise(seed);
    Biquad high = Biquad::highpass(4200, 0.6);
    Osc ping(Shape::Square, 0.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        // A faint high square under the noise gives the cymbal a metallic edge.
        out[i] = (high.process(noise.next()) + 0.05f * ping.next(5123)) * float(std::exp(-t / 0.45));
    }
    return out;
}

Mono jingle(std::uint32_t seed) {
    Mono out(framesOf(0.3), 0.0f);
    Noise noise(seed);
    std::array<double, 6> hz{};
    std::array<double, 6> start{};
    // Six pings get pitches of 3800 to 6800 Hz and starts within 25 ms. These draws come from the
    // generator that also makes the hiss, so changing their order or number changes the whole
    // sound.
    for (std::size_t b = 0; b < hz.size(); ++b) {
        hz[b] = 3800 + 3000 * (noise.next() + 1) / 2;
        start[b] = 0.025 * (noise.next() + 1) / 2;
    }
    Biquad high = Biquad::highpass(6000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        float v = high.process(noise.next()) * 0.3f * float(std::exp(-t / 0.05));
        // Each ping counts its time from its own start, so its sine begins at zero without a
        // click.
        for (std::size_t b = 0; b < hz.size(); ++b)
            if (t >= start[b])
                v += 0.12f * float(std::sin(TAU * hz[b] * (t - start[b])) * std::exp(-(t - start[b]) / 0.07));
        out[i] = v;
    }
    return out;
}

void crush(Mono& signal, int levels, int hold) {
    float held = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % std::size_t(std::max(1, hold)) == 0)
            held = std::round(signal[i] * float(levels)) / float(levels);
        signal[i] = held;
    }
}

namespace {

// An echo that feeds back on itself and loses treble on every round. The length must be above
// zero, and the feedback below 1 for the echo to die away.
class Comb {
public:
    explicit Comb(std::size_t length) : buffer_(length, 0.0f) {}
    float process(float in, float feedback, float damp) {
        const float out = buffer_[pos_];
        // A one-pole low-pass in the loop: the larger damp is, the faster the highs fade.
        store_ = out * (1 - damp) + store_ * damp;
        buffer_[pos_] = in + store_ * feedback;
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
    float store_ = 0;
};

// Smears the echoes in time to make them denser, with little change to the tone colour. The length
// must be above zero here too.
class Allpass {
public:
    explicit Allpass(std::size_t length) : buffer_(length, 0.0f) {}
    float process(float in) {
        const float delayed = buffer_[pos_];
        buffer_[pos_] = in + delayed * 0.5f;
        pos_ = (pos_ + 1) % buffer_.size();
        return delayed - in;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

} // namespace

// Runs the send, mixed to mono, through four parallel combs and then two all-passes in series, and
// adds the result to the wave. Every channel starts with fresh delay lines. The send should be a
// separate object, because it is read again for each channel after earlier ones have been written.
void addReverb(Wave& wave, const Wave& send, double room, double damp, float wet) {
    constexpr std::array<std::size_t, 4> COMBS{1116, 1277, 1422, 1557};
    constexpr std::array<std::size_t, 2> ALLPASSES{556, 341};
    constexpr std::size_t SPREAD = 23;
    for (int side = 0; side < wave.channels(); ++side) {
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
        // Slightly longer delays on the other side make the two channels differ, which widens the
        // sound.
        const std::size_t extra = side == 0 ? 0 : SPREAD;
        for (std::size_t n : COMBS)
            combs.emplace_back(n + extra);
        for (std::size_t n : ALLPASSES)
            allpasses.emplace_back(n + extra);
        for (std::size_t f = 0; f < wave.frames(); ++f) {
            float in = 0;
            // Past the end of the send the input is zero, but the loop goes on so that the tail
            // can ring out in the frames the wave still has.
            if (f < send.frames()) {
                for (int c = 0; c < send.channels(); ++c)
                    in += send.at(f, c);
                in *= 0.015f / float(send.channels());
            }
            float out = 0;
            for (Comb& comb : combs)
                out += comb.process(in, float(room), float(damp));
            for (Allpass& allpass : allpasses)
                out = allpass.process(out);
            wave.at(f, side) += out * wet * 8;
        }
    }
}

} // namespace assetgen::audio
