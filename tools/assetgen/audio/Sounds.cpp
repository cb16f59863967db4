// Every sound effect the game plays: menu blips, the countdown voices, misses, the stage events
// (thunder, the passing car, the train), the cut-scene sounds and the typing blips.
#include "Output.hpp"
#include "Registry.hpp"
#include "audio/OggVorbis.hpp"
#include "audio/Singer.hpp"
#include "audio/Synth.hpp"

#include <cmath>
#include <functional>

namespace assetgen::audio {
namespace {

// On encodeOgg's scale from -0.1 to 1, and shared by all the effects here.
constexpr float QUALITY = 0.35f;

double at(std::size_t i) {
    return double(i) / RATE;
}

// A mono signal built sample by sample from the time in seconds.
Mono shaped(double seconds, const std::function<float(double)>& sample) {
    // Calls the function once per sample in rising time order. The lambdas passed in rely on that,
    // since their oscillators, filters and noise advance by one step on each call.
    Mono m(framesOf(seconds), 0.0f);
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = sample(at(i));
    return m;
}

// Last stage of the effects. Reverb comes first so that the fade also covers its tail, and
// normalising comes last so that it sees the final signal. addReverb adds no frames, so a caller
// that wants an audible tail must make its wave longer than the dry sound.
Wave finish(Wave wave, float reverb = 0) {
    if (reverb > 0) {
        // A separate copy keeps the reverb's input free of the reverb being mixed into the wave.
        const Wave dry = wave;
        addReverb(wave, dry, 0.75, 0.4, reverb);
    }
    wave.fadeOut(0.01);
    wave.normalise(0.8f);
    return wave;
}

// Four bells climb a major chord 50 ms apart, each doubled by a short chip tone an octave higher.
Wave confirmMenu() {
    Wave w(1, framesOf(1.3));
    const int notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        w.add(framesOf(0.05 * k), bell(midiHz(notes[k]), 0.6), 0.3f);
        w.add(framesOf(0.05 * k), chip(midiHz(notes[k] + 12), 0.06, 0.5, 0.1), 0.1f);
    }
    Noise noise(3);
    Biquad high = Biquad::highpass(6000);
    // A shimmer of noise swells and fades as half a sine, loudest at 0.5 s with a gain of 0.06.
    w.add(0, shaped(1.0, [&](double t) { return high.process(noise.next()) * float(0.06 * std::sin(M_PI * t)); }), 1.0f);
    return finish(w, 0.3f);
}

// Two rising chip tones that overlap: the first lasts 20 ms plus 20 ms of release, while the
// second starts at 25 ms. It ends at 75 ms, within the 80 ms wave.
Wave scrollMenu() {
    Wave w(1, framesOf(0.08));
    w.add(0, chip(1318.5, 0.02, 0.5, 0.05), 0.5f);
    w.add(framesOf(0.025), chip(1760, 0.03, 0.5, 0.05), 0.5f);
    return finish(w);
}

// Two plucks falling by seven semitones. With the 60 ms release the second ends at 0.33 s, which
// leaves 70 ms for the reverb.
Wave cancelMenu() {
    Wave w(1, framesOf(0.4));
    w.add(0, pluck(midiHz(67), 0.08, 0.8, 5), 0.5f);
    w.add(framesOf(0.09), pluck(midiHz(60), 0.18, 0.8, 6), 0.5f);
    return finish(w, 0.15f);
}

// The countdown announcer: a deep voice saying the word, vowel by vowel.
struct Syllable {
    Vowel vowel;
    // Time until the next syllable starts. The syllable itself is held 20 ms longer.
    double seconds;
    // Semitones the pitch bends during the syllable. The next one starts from where this bend
    // ends.
    double glide;
};

// Sings the syllables in a row with a plain voice, each picking up the pitch the last one reached.
// The word can open with a hiss, with the singer's consonant on the first syllable, or with
// neither. For a pixel version the finished word is crushed as a whole.
Wave word(std::vector<Syllable> syllables, bool hiss, bool consonant, bool pixel) {
    Singer voice;
    voice.formantShift = 0.95, voice.vibrato = 0, voice.breath = 0.06;
    // Long enough for the longest countdown word: its last vowel starts at 0.09 s and takes 0.16 +
    // 0.02 s plus 0.01 s of release, which makes exactly 0.28 s. A longer word needs a longer
    // wave.
    Wave w(1, framesOf(0.28));
    double t = 0;
    if (hiss) {
        Noise noise(9);
        Biquad high = Biquad::highpass(4500);
        w.add(0, shaped(0.07, [&](double u) { return high.process(noise.next()) * float(0.5 * (1 - u / 0.07)); }), 1.0f);
        // The first vowel enters 20 ms before the hiss has faded out, which ties the two together.
        t = 0.05;
    }
    double pitch = 52;
    for (std::size_t k = 0; k < syllables.size(); ++k) {
        const Syllable& s = syllables[k];
        // The extra 20 ms makes neighbouring vowels overlap, so no gap is heard inside the word. A
        // seed per syllable varies breath and vibrato rate.
        w.add(framesOf(t), sing(voice, pitch, s.seconds + 0.02, s.vowel, 11 + unsigned(k), consonant && k == 0, s.glide), 0.7f);
        t += s.seconds;
        pitch += s.glide;
    }
    if (pixel) {
        // crush works on a plain Mono, so the samples are taken out and put into a new wave of the
        // same length.
        Mono m(w.samples());
        crush(m, 6, 4);
        Wave crushed(1, w.frames());
        crushed.add(0, m, 1.0f);
        w = crushed;
    }
    return finish(w);
}

// Takes 3, 2 or 1, and any other value gives the final "go" word. In each word the glides add up
// to -2, so it ends two semitones below its start at note 52. For 1 the pitch goes 52, 53, 51, 50.
Wave countdown(int which, bool pixel) {
    switch (which) {
    case 3:
        return word({{Vowel::U, 0.04, 0}, {Vowel::I, 0.16, -2}}, true, false, pixel);
    case 2:
        return word({{Vowel::U, 0.22, -2}}, false, true, pixel);
    case 1:
        return word({{Vowel::U, 0.05, 1}, {Vowel::A, 0.13, -2}, {Vowel::U, 0.05, -1}}, false, false, pixel);
    default:
        return word({{Vowel::O, 0.12, 1}, {Vowel::U, 0.12, -3}}, false, true, pixel);
    }
}

Wave missNote(int n) {
    // Each step of n is a whole tone: 1 gives about 196 Hz, 2 gives 220 Hz and 3 about 247 Hz.
    const double base = 220 * std::pow(2.0, (n - 2) * 2 / 12.0);
    Osc square(Shape::Square, 0.5);
    Noise noise(20 + unsigned(n));
    Biquad low = Biquad::lowpass(1400);
    Wave w(1, framesOf(0.35));
    // The tone sags by 40 percent over 0.25 s, from 220 to 132 Hz for n = 2, with a noise thud in
    // the first 20 ms. One decay covers both.
    w.add(0, shaped(0.35, [&](double t) {
              const float tone = low.process(square.next(base * (1 - 0.4 * std::min(1.0, t / 0.25))));
              const float thud = t < 0.02 ? noise.next() * float(1 - t / 0.02) : 0.0f;
              return (tone * 0.6f + thud) * float(std::exp(-t / 0.12));
          }),
          1.0f);
    return finish(w);
}

// High-passed noise makes the crack and low-passed noise the rumble, each from its own generator.
// Variant 1 cracks once, the other a second time after 0.18 s and rolls on longer.
Wave thunder(int n) {
    const double length = n == 1 ? 3.0 : 3.6;
    Noise crackNoise(30 + unsigned(n)), rumbleNoise(40 + unsigned(n));
    // Two equal low-passes in series cut off twice as steeply as one.
    Biquad high = Biquad::highpass(900), low = Biquad::lowpass(140, 0.9), low2 = Biquad::lowpass(140, 0.9);
    Wave w(1, framesOf(length));
    // Zero means that there is no second crack, which is why the test below also checks that it is
    // above zero.
    const double second = n == 1 ? 0.0 : 0.18;
    w.add(0, shaped(length, [&](double t) {
              double crack = std::exp(-t / 0.09);
              if (t > second && second > 0)
                  crack += 0.8 * std::exp(-(t - second) / 0.12);
              // The product of two slow sines makes the roll wander irregularly between 0.2 and 1.
              // Adding n shifts the pattern per variant.
              const double roll = 0.6 + 0.4 * std::sin(2 * M_PI * 2.3 * t) * std::sin(2 * M_PI * 0.7 * t + n);
              const double swell = std::min(1.0, t / 0.08) * std::exp(-t / (length / 3));
              return high.process(crackNoise.next()) * float(crack * 0.7) +
                     low2.process(low.process(rumbleNoise.next())) * float(roll * swell * 6);
          }),
          1.0f);
    return finish(w, 0.2f);
}

Wave carPass(int n) {
    // The moment of closest approach and the engine pitch in Hz differ between the two cars.
    const double length = 1.6, centre = n == 0 ? 0.6 : 0.72, engine = n == 0 ? 90 : 112;
    Osc saw(Shape::Saw), sub(Shape::Square, 0.5);
    Noise noise(50 + unsigned(n));
    Biquad low = Biquad::lowpass(900), band = Biquad::bandpass(2000, 0.8);
    Wave w(1, framesOf(length));
    w.add(0, shaped(length, [&](double t) {
              // The pitch factor slides from about 1.22 while approaching, through 1 at the
              // centre, to about 0.78. An engine of 90 Hz thus drops from near 110 to near 70 Hz.
              const double doppler = 1.0 - 0.22 * std::tanh((t - centre) / 0.12);
              // A bell curve around the centre that is 1 at the closest point and scales the whole
              // output.
              const double near = std::exp(-std::pow((t - centre) / 0.28, 2));
              if (int(t * RATE) % 64 == 0)
                  band.retune(700 + 2500 * near, 0.8, false);
              const float motor = low.process(saw.next(engine * doppler) + 0.5f * sub.next(engine * doppler * 0.5f));
              return (motor * 0.6f + band.process(noise.next()) * 0.8f) * float(near);
          }),
          1.0f);
    return finish(w);
}

// The train: a crossing bell and a swelling rumble, the horn, then the pass itself from 4.7 s,
// when the game starts moving the train across the screen.
Wave trainPasses() {
    // The train arrives at pass, stays at full level until gone, and has faded out at length. The
    // rumble and wheel levels below are built on these three times.
    const double length = 7.6, pass = 4.7, gone = 6.5;
    Wave w(1, framesOf(length));
    for (double t = 0.2; t < pass; t += 0.5)
        w.add(framesOf(t), bell(1850, 0.2), float(0.08 + 0.12 * t / pass));
    Noise rumbleNoise(60), clackNoise(61);
    Biquad low = Biquad::lowpass(220, 0.8), clackBand = Biquad::bandpass(1600, 1.2);
    w.add(0, shaped(length, [&](double t) {
              // The power of 2.5 holds the rumble back until late: halfway to the pass the level
              // is only about 0.22. After gone it falls linearly to zero.
              const double level = t < pass ? 0.05 + 0.95 * std::pow(t / pass, 2.5) : t < gone ? 1.0 : std::max(0.0, 1 - (t - gone) / (length - gone));
              return low.process(rumbleNoise.next()) * float(level * 3.0);
          }),
          1.0f);
    Osc hornA(Shape::Saw), hornB(Shape::Saw);
    Biquad hornLow = Biquad::lowpass(1500);
    // The horn lasts from 3.6 to 4.6 s, so it is over just before the train arrives.
    w.add(framesOf(3.6), shaped(1.0, [&](double t) {
              const double env = std::min(1.0, t / 0.05) * std::min(1.0, (1.0 - t) / 0.1);
              return hornLow.process(0.5f * (hornA.next(311) + hornB.next(392))) * float(env * 0.5);
          }),
          1.0f);
    // Wheels: pairs of clacks, quieter while the train is still coming.
    const Mono clack = shaped(0.04, [&](double t) { return clackBand.process(clackNoise.next()) * float(std::exp(-t / 0.012) * 2); });
    // The wheels rise from silence at 3.0 s to 0.15, then jump to 0.7 at the pass. The loop stops
    // 0.3 s before the end, so the last pair still fits into the wave.
    for (double t = 3.0; t < length - 0.3; t += 0.16) {
        const float level = t < pass ? 0.15f * float((t - 3.0) / (pass - 3.0)) : t < gone ? 0.7f : 0.7f * float(std::max(0.0, 1 - (t - gone) / (length - gone)));
        // One rendered clack is reused throughout. Its softer partner follows 45 ms later, and a
        // new pair comes every 160 ms.
        w.add(framesOf(t), clack, level);
        w.add(framesOf(t + 0.045), clack, level * 0.8f);
    }
    return finish(w, 0.15f);
}

// A heavy switch: 6 ms of noise over a sine that drops quickly from 120 to 70 Hz. The seed changes
// only the noise.
Mono clunk(unsigned seed) {
    Noise noise(seed);
    Osc body(Shape::Sine);
    return shaped(0.25, [&](double t) {
        const float click = t < 0.006 ? noise.next() * 0.8f : 0.0f;
        return click + body.next(70 + 50 * std::exp(-t / 0.02)) * float(std::exp(-t / 0.07));
    });
}

Wave lightsShutOff() {
    Wave w(1, framesOf(1.2));
    w.add(0, clunk(70), 0.9f);
    Osc hum(Shape::Saw);
    Biquad low = Biquad::lowpass(500);
    // The hum slides from 60 to 30 Hz over the second while it dies away, like a machine running
    // down.
    w.add(0, shaped(1.0, [&](double t) { return low.process(hum.next(60 * (1 - 0.5 * t))) * float(0.35 * std::exp(-t / 0.25)); }), 1.0f);
    return finish(w, 0.25f);
}

Wave lightsTurnOn() {
    Wave w(1, framesOf(1.6));
    w.add(0, clunk(71), 0.9f);
    Osc buzz(Shape::Saw);
    Biquad low = Biquad::lowpass(2200);
    Noise flicker(72);
    bool on = true;
    double next = 0.1;
    w.add(framesOf(0.08), shaped(1.5, [&](double t) {
              if (t >= next) {
                  // Until 0.8 s each draw lights the lamp with about 60 percent odds, because the
                  // noise is spread over -1 to 1. After that it stays on.
                  on = t > 0.8 || flicker.next() > -0.2;
                  // The draw plus one lies between 0 and 2, so the next decision comes 30 to 90 ms
                  // later.
                  next = t + 0.03 + 0.03 * (flicker.next() + 1);
              }
              const double fade = std::min(1.0, (1.5 - t) / 0.3);
              // The oscillator stands still while the lamp is dark and goes on from the same
              // phase, whereas the filter is fed silence.
              return on ? low.process(buzz.next(120)) * float(0.25 * fade) : low.process(0.0f);
          }),
          1.0f);
    return finish(w, 0.2f);
}

Wave angry() {
    Singer growler = singerFor("senpai-angry");
    // singerFor returns a copy, so the stronger growl applies to this effect alone.
    growler.growl = 0.9;
    Wave w(1, framesOf(0.9));
    w.add(0, sing(growler, 45, 0.72, Vowel::O, 80, true, -4), 1.0f);
    return finish(w, 0.1f);
}

Wave angryTextBox() {
    Wave w(1, framesOf(0.5));
    // The root, a semitone and a tritone together give a harsh clash, which the tanh below
    // thickens.
    for (int interval : {0, 1, 6}) {
        Mono m = chip(midiHz(50 + interval), 0.3, 0.5, 0.3);
        for (float& v : m)
            v = std::tanh(v * 2.5f);
        w.add(0, m, 0.3f);
    }
    w.add(0, kick(1.3, true), 0.6f);
    return finish(w);
}

// The spirit's death: a shriek that climbs for 3.2 s, then a blast that fades with the white
// flash (1.6 s), and a little ring after it.
Wave senpaiDies() {
    // The wave runs 2.4 s past the blast to hold its decay, the crash and the reverb tail.
    const double length = 5.6, blast = 3.2;
    Wave w(1, framesOf(length));
    Singer shriek = singerFor("spirit");
    shriek.vibrato = 0.8, shriek.growl = 0.5;
    // Climbs 19 semitones, from note 55 to 74. Gate and release together end at 3.19 s, 10 ms
    // before the blast.
    w.add(0, sing(shriek, 55, blast - 0.02, Vowel::A, 90, true, 19), 0.7f);
    Noise swellNoise(91), blastNoise(92);
    Biquad band = Biquad::bandpass(1200, 0.7);
    // The noise grows with the square of time up to 0.8, so most of the rise falls in the last
    // second.
    w.add(0, shaped(blast, [&](double t) { return band.process(swellNoise.next()) * float(std::pow(t / blast, 2) * 0.8); }), 1.0f);
    Biquad low = Biquad::lowpass(3000);
    w.add(framesOf(blast), shaped(length - blast, [&](double t) {
              return low.process(blastNoise.next()) * float(std::exp(-t / 0.7));
          }),
          0.9f);
    w.add(framesOf(blast), kick(1.5, false), 1.0f);
    w.add(framesOf(blast), crash(93), 0.6f);
    return finish(w, 0.35f);
}

// A 1200 Hz ping that fades within a few hundredths of a second, with 2 ms of noise as the tap.
Wave clickText() {
    Noise noise(100);
    Wave w(1, framesOf(0.06));
    w.add(0, shaped(0.06, [&](double t) {
              return float(std::sin(2 * M_PI * 1200 * t) * std::exp(-t / 0.008)) + (t < 0.002 ? noise.next() * 0.5f : 0.0f);
          }),
          1.0f);
    return finish(w);
}

Wave pixelText() {
    Wave w(1, framesOf(0.03));
    w.add(0, chip(880, 0.012, 0.5, 0.03), 1.0f);
    return finish(w);
}

// n must be 1 to 4, since n - 1 indexes both arrays. The singer's octave of 12 is added on top, so
// the notes sound at 69, 71, 73 and 76.
Wave gfBlip(int n) {
    const Vowel vowels[] = {Vowel::A, Vowel::E, Vowel::I, Vowel::O};
    const int steps[] = {0, 2, 4, 7};
    Wave w(1, framesOf(0.1));
    w.add(0, sing(singerFor("gf"), 57 + steps[n - 1], 0.075, vowels[n - 1], 110 + unsigned(n)), 1.0f);
    return finish(w);
}

// Losing: a sad slide down, "wah wah wah waaah", and a thud on the fall.
Wave lossSound(bool pixel) {
    const double length = 2.6;
    Wave w(1, framesOf(length));
    // The first three tones take 0.35 s with their release, which leaves 30 ms of silence before
    // the next.
    const double starts[] = {0.0, 0.38, 0.76, 1.14};
    for (int k = 0; k < 4; ++k) {
        const double gate = k == 3 ? 1.2 : 0.3;
        const double base = midiHz(62 - k);
        Osc tone(pixel ? Shape::Square : Shape::Saw, 0.5);
        Biquad wah = Biquad::lowpass(600, 2.5);
        // Counts samples for the filter update below, as the lambda is given only the time.
        std::size_t i = 0;
        w.add(framesOf(starts[k]), shaped(gate + 0.05, [&](double t) {
                  // Only the last, long tone sinks by two semitones over its gate and trembles at
                  // 6 Hz.
                  const double bend = k == 3 ? std::pow(2.0, -2.0 * std::min(1.0, t / gate) / 12) : 1.0;
                  const double vib = k == 3 ? 1 + 0.01 * std::sin(2 * M_PI * 6 * t) : 1.0;
                  // Each "wah" is the low-pass opening from 400 to 2200 Hz and closing again
                  // within at most 0.35 s. It is updated every 32 samples to save work.
                  if (i++ % 32 == 0)
                      wah.retune(400 + 1800 * std::sin(M_PI * std::min(1.0, t / std::min(gate, 0.35))), 2.5, false);
                  const double env = std::min(1.0, t / 0.02) * (t < gate ? 1.0 : std::max(0.0, 1 - (t - gate) / 0.05));
                  float v = pixel ? tone.next(base * bend * vib) * 0.4f : wah.process(tone.next(base * bend * vib));
                  if (pixel)
                      v = std::round(v * 8) / 8;
                  return v * float(env);
              }),
              0.6f);
    }
    w.add(0, kick(1.0, pixel), 0.7f);
    return finish(w, pixel ? 0.0f : 0.2f);
}

// The key names both the registry entry and the file, and also feeds the stream's serial number.
struct SoundJob {
    const char* key;
    std::function<Wave()> make;
};

// The initialiser runs during static initialisation and only registers the jobs. A sound is
// synthesised and encoded when its registered function is called. A new effect needs an entry in
// this list to be produced.
const bool registered = [] {
    std::vector<SoundJob> sounds{
        {"confirmMenu", confirmMenu},
        {"scrollMenu", scrollMenu},
        {"cancelMenu", cancelMenu},
        {"intro3", [] { return countdown(3, false); }},
        {"intro2", [] { return countdown(2, false); }},
        {"intro1", [] { return countdown(1, false); }},
        {"introGo", [] { return countdown(0, false); }},
        {"intro3-pixel", [] { return countdown(3, true); }},
        {"intro2-pixel", [] { return countdown(2, true); }},
        {"intro1-pixel", [] { return countdown(1, true); }},
        {"introGo-pixel", [] { return countdown(0, true); }},
        {"missnote1", [] { return missNote(1); }},
        {"missnote2", [] { return missNote(2); }},
        {"missnote3", [] { return missNote(3); }},
        {"thunder_1", [] { return thunder(1); }},
        {"thunder_2", [] { return thunder(2); }},
        {"carPass0", [] { return carPass(0); }},
        {"carPass1", [] { return carPass(1); }},
        {"train_passes", trainPasses},
        {"Lights_Shut_off", lightsShutOff},
        {"Lights_Turn_On", lightsTurnOn},
        {"ANGRY", angry},
        {"ANGRY_TEXT_BOX", angryTextBox},
        {"Senpai_Dies", senpaiDies},
        {"clickText", clickText},
        {"pixelText", pixelText},
        {"GF_1", [] { return gfBlip(1); }},
        {"GF_2", [] { return gfBlip(2); }},
        {"GF_3", [] { return gfBlip(3); }},
        {"GF_4", [] { return gfBlip(4); }},
        {"qvx_loss_sfx", [] { return lossSound(false); }},
        {"qvx_loss_sfx-pixel", [] { return lossSound(true); }},
    };
    for (SoundJob& s : sounds) {
        // Key and maker are captured by value, because the list is gone once this initialiser
        // returns.
        const std::string key = s.key;
        Registry::instance().add("sound-" + key, [key, make = std::move(s.make)](Output& out) {
            out.write("default", "sounds/" + key + ".ogg", encodeOgg(make(), QUALITY, key), AssetType::Sound);
        });
    }
    return true;
}();

} // namespace
} // namespace assetgen::audio
