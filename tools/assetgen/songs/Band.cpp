/*
 * Renders a song's backing track from a Groove and mixes a lead melody over a finished wave. A
 * flavour is first turned into step patterns, gains and voice functions, and the drum hits are
 * rendered once for reuse. playBand then walks the bars in 16 steps each, lets the bar's energy
 * decide which parts play, and adds every sound to a dry wave and, in part, to a reverb send of
 * equal length. Reverb, clipping and levelling come at the end. playLead places its notes with the
 * same step timing, so it needs the groove the wave was made from.
 */
#include "songs/Band.hpp"

#include "audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace assetgen::songs {
namespace {

using audio::Mono;
using audio::Wave;

struct Kit {
    Mono kick, snare, hatClosed, hatOpen, crash;
};

// Everything that makes one stage's band sound like itself.
struct Sound {
    bool chip = false;     // 8-bit drums
    bool lofi = false;     // everything crushed
    double kickPunch = 1;
    bool clap = false;     // a clap with the snare
    // This and the patterns below are read by step number, so each string needs 16 characters. The
    // index is the energy minus 1; bars of energy 0 have no kick.
    std::string kick[3];   // energy 1, 2, 3
    // A 'j' plays the jingle in place of a hat. Bars of energy 0 ignore these patterns and tick a
    // closed hat on each beat.
    std::string hats[3];   // 'x' closed, 'o' open
    std::string bass;      // 'r' root, 'o' octave, 'f' fifth, '-' hold, '.' rest
    std::string chords;    // 'x' a chord, '-' holds it
    std::function<Mono(double hz, double gate)> bassVoice;
    std::function<Mono(double hz, double gate)> chordVoice;
    std::function<Mono(double hz, double gate)> arpVoice;  // null: no arpeggio
    int arpEvery = 2;      // steps between arpeggio notes
    float chordGain = 0.16f;
    float arpGain = 0.1f;
};

// Steps 4 and 12 of 16: the second and fourth beats.
const char* BACKBEAT = "....x.......x...";

// Sets shared defaults, then lets the flavour override them. The bass line, chord pattern and
// chord voice have no default, so a new flavour must set all three: calling an empty std::function
// throws. The voices copy the seed because they outlive this call.
Sound soundOf(Flavour flavour, unsigned seed) {
    using namespace audio;
    Sound s;
    s.kick[0] = "x.......x.......", s.kick[1] = "x.....x.x.......", s.kick[2] = "x.....x.x..x....";
    s.hats[0] = "x.x.x.x.x.x.x.x.", s.hats[1] = "x.x.x.x.x.x.x.xo", s.hats[2] = "xxxxxxxxxxxxxxxx";
    s.bassVoice = [](double hz, double gate) { return synthBass(hz, gate, 700, Shape::Saw); };
    switch (flavour) {
    case Flavour::Stage:
    case Flavour::Bad:
        s.lofi = flavour == Flavour::Bad;
        s.bass = "r-.r.or.r-.r.o.f";
        s.chords = "..x-..x-..x-.xx-";
        s.chordVoice = [seed](double hz, double gate) { return pluck(hz, gate, 0.6, seed); };
        s.chordGain = 0.2f;
        break;
    case Flavour::Spooky:
        s.bass = "r---r--.r---f-o.";
        s.chords = "x---------------";
        s.chordVoice = [](double hz, double gate) { return organ(hz, gate); };
        s.arpVoice = [](double hz, double gate) { return bell(hz, gate); };
        s.arpEvery = 4;
        s.bassVoice = [](double hz, double gate) { return synthBass(hz, gate, 420, Shape::Square); };
        break;
    case Flavour::Philly:
        s.clap = true, s.kickPunch = 1.4;
        s.kick[2] = "x...x...x...x...";
        s.bass = "r.rr.r.or.rr.r.f";
        s.chords = "x-------x-------";
        s.chordVoice = [](double hz, double gate) { return pad(hz, gate, 1800); };
        s.arpVoice = [seed](double hz, double gate) { return pluck(hz, gate, 0.9, seed + 1); };
        s.arpEvery = 2;
        s.bassVoice = [](double hz, double gate) { return synthBass(hz, gate, 1100, Shape::Saw); };
        break;
    case Flavour::Menu:
        // Four on the floor: the title screen steps its intro on these beats.
        s.clap = true;
        s.kick[0] = s.kick[1] = s.kick[2] = "x...x...x...x...";
        s.hats[1] = "x.o.x.o.x.o.x.o.";
        s.bass = "r.o.r.o.r.o.f.o.";
        s.chords = "..x-..x-..x-..x-";
        s.chordVoice = [seed](double hz, double gate) { return pluck(hz, gate, 0.7, seed); };
        s.arpVoice = [](double hz, double gate) { return bell(hz, gate); };
        s.arpEvery = 4, s.arpGain = 0.06f;
        break;
    case Flavour::Limo:
        s.clap = true, s.kickPunch = 1.2;
        s.kick[0] = s.kick[1] = s.kick[2] = "x...x...x...x...";
        s.hats[1] = "..o...o...o...o.", s.hats[2] = "x.o.x.o.x.o.x.o.";
        // Plays on the odd steps, so it never meets a kick, which falls on steps 0, 4, 8 and 12.
        s.bass = ".r.o.r.o.r.o.r.o";
        s.chords = "x-.x-.x---.x-.x-";
        s.chordVoice = [](double hz, double gate) { return brass(hz, gate); };
        s.chordGain = 0.14f;
        break;
    case Flavour::Mall:
        s.hats[0] = s.hats[1] = s.hats[2] = "j.j.j.j.j.j.j.j.";
        s.bass = "r---f---r---o---";
        s.chords = "x-------x-------";
        s.chordVoice = [](double hz, double gate) { return pad(hz, gate, 1500); };
        s.arpVoice = [](double hz, double gate) { return bell(hz, gate); };
        s.arpEvery = 2, s.arpGain = 0.08f;
        s.bassVoice = [seed](double hz, double gate) { return pluck(hz, gate, 0.4, seed + 2); };
        break;
    case Flavour::MallEvil:
        s.kickPunch = 1.5;
        s.kick[1] = s.kick[2] = "x..x..x.x..x..x.";
        s.bass = "r.r.r.r.r.r.f.f.";
        s.chords = "x---------------";
        s.chordVoice = [](double hz, double gate) { return pad(hz * 0.5, gate, 700); };
        s.arpVoice = [](double hz, double gate) { return organ(hz, gate); };
        s.arpEvery = 8, s.arpGain = 0.07f;
        // Overdrives the bass: tanh lifts quiet samples and flattens loud ones, and the result
        // stays within 0.6. A sample of 0.1 becomes about 0.17, one of 0.5 about 0.54.
        s.bassVoice = [](double hz, double gate) {
            Mono m = synthBass(hz, gate, 500, Shape::Square);
            for (float& v : m)
                v = std::tanh(v * 3) * 0.6f;
            return m;
        };
        break;
    case Flavour::School:
    case Flavour::SchoolEvil:
        s.chip = true;
        s.bass = flavour == Flavour::School ? "r.r.o.r.f.r.o.r." : "r-rrr-rrr-rrf-r-";
        s.chords = flavour == Flavour::School ? "x-.x-.x-x-.x-.x-" : "x---------------";
        s.chordVoice = [](double hz, double gate) { return chip(hz, gate, 0.25, 0.4); };
        s.chordGain = 0.07f;
        s.arpVoice = [](double hz, double gate) { return chip(hz, gate, 0.125, 0.1); };
        s.arpEvery = 1, s.arpGain = 0.07f;
        s.bassVoice = [](double hz, double gate) { return triangleBass(hz, gate); };
        break;
    }
    // Has to come after the switch, where both school flavours get the chip voice. This one trades
    // it for a pad an octave lower and keeps the low chord gain.
    if (flavour == Flavour::SchoolEvil)
        s.chordVoice = [](double hz, double gate) { return pad(hz * 0.5, gate, 900); };
    return s;
}

Kit kitOf(const Sound& s, unsigned seed) {
    using namespace audio;
    Kit k{kick(s.kickPunch, s.chip), snare(1.0, s.chip, seed), hat(false, s.chip, seed + 1), hat(true, s.chip, seed + 2),
          crash(seed + 3)};
    if (s.clap) {
        // The clap is folded into the snare, so the pattern code has one hit to place. Mixing
        // stops at the shorter of the two, and the snare's length doesn't change.
        const Mono c = clap(seed + 4);
        for (std::size_t i = 0; i < k.snare.size() && i < c.size(); ++i)
            k.snare[i] = 0.6f * k.snare[i] + 0.7f * c[i];
    }
    return k;
}

// Counts in scale degrees, not semitones: over a chord on degree 3, 'f' gives 7 and 'o' gives 10.
// The mode's scale turns them into notes later.
int bassDegree(char c, int chordRoot) {
    return c == 'f' ? chordRoot + 4 : c == 'o' ? chordRoot + 7 : chordRoot;
}

} // namespace

// Expects an energy for each bar and at least one chord. Energy runs from 0 to 3, since higher
// values would index past the patterns; a negative one marks the ending.
Wave playBand(const Groove& g, double tail) {
    const Sound sound = soundOf(g.flavour, g.seed);
    const Kit kit = kitOf(sound, g.seed);
    const double stepMs = g.stepMs();
    const int steps = g.bars * 16;
    Wave dry(2, frameOfStep(stepMs, steps) + audio::framesOf(tail));
    Wave send(2, dry.frames());
    const Mono jingleHit = audio::jingle(g.seed + 5);

    auto frame = [&](int step) { return frameOfStep(stepMs, step); };
    auto secondsOf = [&](int length) { return length * stepMs / 1000; };
    auto pitch = [&](int degree, int octave) { return audio::midiHz(g.root + octave + scaleNote(g.mode, degree)); };
    // Past the end of the list the last chord goes on: with 4 chords of 16 steps, step 70 gives
    // index 4, which is cut to 3.
    auto chordAt = [&](int step) { return g.chords[std::size_t(std::min(step / g.chordSteps, int(g.chords.size()) - 1))]; };
    // Takes the sound by value because crush changes it in place, and the kit's hits are used
    // again. The crushed version feeds the reverb too. The send is a share of the gain: 0.5 with
    // 0.25 sends 0.125.
    auto place = [&](std::size_t at, Mono m, float gain, float pan, float sendGain) {
        if (sound.lofi)
            audio::crush(m, 10, 3);
        dry.add(at, m, gain, pan);
        if (sendGain > 0)
            send.add(at, m, gain * sendGain, pan);
    };

    bool closed = false;
    for (int bar = 0; bar < g.bars; ++bar) {
        const int energy = g.energy[std::size_t(bar)];
        const int barStep = bar * 16;
        if (energy < 0) {
            // The first bar of negative energy plays the closing chord; those after it add
            // nothing, so the chord rings on.
            if (closed)
                continue;
            // The closing chord, left to ring out.
            closed = true;
            const double ring = secondsOf(16) * 0.9;
            place(frame(barStep), kit.kick, 0.9f, 0, 0);
            place(frame(barStep), kit.crash, 0.35f, 0.2f, 0.3f);
            place(frame(barStep), sound.bassVoice(pitch(0, -12), ring), 0.45f, 0, 0);
            for (int tone : {0, 2, 4})
                place(frame(barStep), sound.chordVoice(pitch(tone, 12), ring), sound.chordGain, float(tone - 2) * 0.2f, 0.6f);
            continue;
        }
        // The first bar counts as following a quiet one, so a song that starts at energy 1 or more
        // opens with a crash. Energies 0, 1, 2, 2 crash in the second and third bars but not in
        // the fourth.
        const int previous = bar > 0 ? g.energy[std::size_t(bar - 1)] : 0;
        if ((energy >= 2 && (energy != previous || bar % 8 == 0)) || (energy >= 1 && previous == 0))
            place(frame(barStep), kit.crash, 0.3f, 0.2f, 0.3f);
        // A fill leads into a change of energy with snares on steps 12 to 15, the last three
        // softer. The test for a next bar must come first, as it guards the index.
        const bool fill = energy >= 2 && (bar + 1 < g.bars && g.energy[std::size_t(bar + 1)] != energy);

        // Drums.
        for (int s = 0; s < 16; ++s) {
            const std::size_t at = frame(barStep + s);
            if (energy >= 1 && sound.kick[energy - 1][std::size_t(s)] == 'x')
                place(at, kit.kick, 0.9f, 0, 0);
            if (energy >= 1 && (BACKBEAT[s] == 'x' || (fill && s >= 12)))
                place(at, kit.snare, fill && s > 12 ? 0.35f : 0.5f, 0, 0.25f);
            const char h = energy == 0 ? (s % 4 == 0 ? 'x' : '.') : sound.hats[energy - 1][std::size_t(s)];
            if (h == 'x')
                place(at, kit.hatClosed, s % 4 == 0 ? 0.22f : 0.15f, 0.3f, 0);
            else if (h == 'o')
                place(at, kit.hatOpen, 0.16f, 0.3f, 0.1f);
            else if (h == 'j')
                place(at, jingleHit, 0.3f, -0.25f, 0.2f);
        }

        // Bass, from the first light bar on.
        for (int s = 0; energy >= 1 && s < 16; ++s) {
            const char c = sound.bass[std::size_t(s)];
            if (c == '-' || c == '.')
                continue;
            // Counts the '-' marks that follow, so "r---" lasts 4 steps. A hold ends with the bar.
            // The gate stops 20 ms early to part the notes, but never falls below 50 ms.
            int length = 1;
            while (s + length < 16 && sound.bass[std::size_t(s + length)] == '-')
                ++length;
            const double gate = std::max(0.05, secondsOf(length) - 0.02);
            place(frame(barStep + s), sound.bassVoice(pitch(bassDegree(c, chordAt(barStep + s)), -12), gate), 0.42f, 0, 0);
        }

        // Chords: a held chord starts again where the harmony changes.
        for (int s = 0; s < 16; ++s) {
            const int step = barStep + s;
            // With chords of 8 steps, "x---------------" is struck at steps 0 and 8. The length
            // loop below stops at the same border, so the old chord doesn't sound into the new
            // one.
            const bool hit = sound.chords[std::size_t(s)] == 'x' ||
                             (sound.chords[std::size_t(s)] == '-' && step % g.chordSteps == 0);
            if (!hit)
                continue;
            int length = 1;
            while (s + length < 16 && sound.chords[std::size_t(s + length)] == '-' && (step + length) % g.chordSteps != 0)
                ++length;
            const double gate = std::max(0.05, secondsOf(length) - 0.01);
            const int root = chordAt(step);
            int voice = 0;
            for (int tone : {0, 2, 4}) {
                place(frame(step), sound.chordVoice(pitch(root + tone, 12), gate), sound.chordGain, -0.35f + 0.35f * float(voice), 0.6f);
                ++voice;
            }
        }

        // Arpeggio over the chord in the fuller bars.
        if (sound.arpVoice && (energy >= 2 || (sound.chip && energy >= 1))) {
            static const int PATTERN[] = {0, 2, 4, 7, 4, 2};
            for (int s = 0, i = 0; s < 16; s += sound.arpEvery, ++i) {
                const int step = barStep + s;
                // The position carries on across bars instead of starting over. With a note every
                // 4 steps, the first bar plays 0, 2, 4, 7 and the next 4, 2, 0, 2 above the chord.
                // This relies on arpEvery dividing 16.
                const int degree = chordAt(step) + PATTERN[(bar * 16 / sound.arpEvery + i) % 6];
                place(frame(step), sound.arpVoice(pitch(degree, 24), secondsOf(sound.arpEvery) * 0.8),
                      sound.arpGain, i % 2 == 0 ? -0.5f : 0.5f, 0.7f);
            }
        }
    }
    // The order matters: the reverb goes in first so that the clipping acts on the full mix, and
    // the levelling comes last so that it sets the final loudness.
    audio::addReverb(dry, send, 0.82, 0.35, 0.35f);
    dry.softClip(1.2f);
    dry.normalise(0.85f);
    return dry;
}

// Adds to the wave in place and doesn't level it again, so `gain` is relative to the finished band
// and the sum can rise above the band's level.
void playLead(Wave& wave, const Groove& g, const std::vector<LeadNote>& notes, Lead lead, float gain) {
    const double stepMs = g.stepMs();
    Wave send(2, wave.frames());
    for (const LeadNote& n : notes) {
        const double hz = audio::midiHz(n.note);
        const double gate = std::max(0.05, n.length * stepMs / 1000 - 0.02);
        Mono m;
        switch (lead) {
        case Lead::Pluck:
            // The step serves as the seed: notes on different steps get different seeds, and the
            // same song renders the same way each time.
            m = audio::pluck(hz, gate, 1.0, unsigned(n.step));
            break;
        case Lead::Bell:
            m = audio::bell(hz, gate);
            break;
        case Lead::Chip:
            m = audio::chip(hz, gate, 0.5, 0.3);
            break;
        case Lead::Brass:
            m = audio::brass(hz, gate);
            break;
        case Lead::Organ:
            m = audio::organ(hz, gate);
            break;
        }
        wave.add(frameOfStep(stepMs, n.step), m, gain, 0.1f);
        send.add(frameOfStep(stepMs, n.step), m, gain * 0.5f, 0.1f);
    }
    audio::addReverb(wave, send, 0.8, 0.4, 0.3f);
}

} // namespace assetgen::songs
