// The music of the menus and screens: the menu theme the title steps its intro on, the pause
// tune, the game-over loops and their retry jingles, the school's dialogue music.
#include "Output.hpp"
#include "Registry.hpp"
#include "audio/OggVorbis.hpp"
#include "audio/Synth.hpp"
#include "songs/Band.hpp"

#include <sstream>
#include <stdexcept>

namespace assetgen::audio {
namespace {

using songs::Flavour;
using songs::Groove;
using songs::Lead;
using songs::LeadNote;
using songs::Mode;

constexpr float QUALITY = 0.35f;

// Bars of "degree/steps" tokens ("r" rests), 16 steps a bar, in the groove's key.
std::vector<LeadNote> melody(const Groove& g, int octave, const std::vector<std::string>& bars) {
    // Turns the text into notes with absolute start steps. "4/2" is scale degree 4 held for two
    // steps, and "-1/4" lies below the root. A rest adds no note but still moves the position on,
    // and octave is counted in semitones, so 12 is one octave up.
    std::vector<LeadNote> notes;
    int step = 0;
    for (const std::string& bar : bars) {
        std::istringstream tokens(bar);
        std::string token;
        int inBar = 0;
        while (tokens >> token) {
            const std::size_t slash = token.find('/');
            const int length = std::stoi(token.substr(slash + 1));
            if (token[0] != 'r')
                notes.push_back({step + inBar, length, g.root + octave + songs::scaleNote(g.mode, std::stoi(token.substr(0, slash)))});
            inBar += length;
        }
        // A bar such as "4/2 4/2 5/2 4/2 2/4 0/4" adds up to 2 + 2 + 2 + 2 + 4 + 4 = 16. A
        // miscounted one stops with an error that quotes it, because step moves on by a fixed 16
        // and the mistake would otherwise end up as overlapping notes or a hole.
        if (inBar != 16)
            throw std::logic_error("melody bar of " + std::to_string(inBar) + " steps: " + bar);
        step += 16;
    }
    return notes;
}

// The length of energy sets the number of bars, and the progression repeats to fill them: with
// four chords, bar 5 gets chord 1. The progression must not be empty, since its size is the
// divisor.
Groove groove(int bpm, Flavour flavour, int root, Mode mode, std::vector<int> progression, std::vector<int> energy,
              unsigned seed) {
    Groove g;
    g.bpm = bpm, g.flavour = flavour, g.root = root, g.mode = mode, g.seed = seed;
    g.bars = int(energy.size());
    g.chordSteps = 16;
    for (int bar = 0; bar < g.bars; ++bar)
        g.chords.push_back(progression[std::size_t(bar) % progression.size()]);
    // Moved only now, because the bar count above is read from energy's size.
    g.energy = std::move(energy);
    return g;
}

// A seamless loop: the band and its lead, with the last notes' ring folded onto the start.
void writeLoop(Output& out, const std::string& key, const Groove& g, const std::vector<LeadNote>& lead, Lead voice,
               float leadGain) {
    // The lead is added before the fold so that its last notes ring over the start as well.
    // Clipping and normalising come after, because the folded tail adds to the level of the
    // opening. The loop is cut at bars * 16 steps, the same bar length that melody counts in.
    Wave wave = songs::playBand(g, 3.0);
    songs::playLead(wave, g, lead, voice, leadGain);
    wave.foldTail(songs::frameOfStep(g.stepMs(), g.bars * 16));
    wave.softClip(1.1f);
    wave.normalise(0.85f);
    out.write("default", "music/" + key + ".ogg", encodeOgg(wave, QUALITY, key), AssetType::Music);
}

void freakyMenu(Output& out) {
    // 102 beats a minute from the very first sample: the title's intro lines fall on its beats.
    std::vector<int> energy(16, 2);
    // The last four bars, the closing section of the tune, are played one energy level higher than
    // the twelve before.
    for (int bar = 12; bar < 16; ++bar)
        energy[std::size_t(bar)] = 3;
    const Groove g = groove(102, Flavour::Menu, 53, Mode::Major, {0, 4, 5, 3}, energy, 7);
    const std::vector<std::string> a{"4/2 4/2 5/2 4/2 2/4 0/4", "1/2 2/2 4/4 r/2 4/2 6/4", "5/2 4/2 2/2 0/2 2/4 r/4",
                                     "3/2 2/2 3/2 5/2 4/8"};
    const std::vector<std::string> b{"7/4 6/2 4/2 5/4 4/4", "4/2 2/2 1/4 r/2 1/2 2/4", "0/2 2/2 5/4 4/2 2/2 0/4",
                                     "3/4 4/2 5/2 4/8"};
    const std::vector<std::string> end{"7/4 6/2 4/2 5/4 4/4", "4/2 2/2 1/4 r/2 1/2 2/4", "0/2 2/2 5/4 4/2 2/2 0/4",
                                       "3/4 2/2 1/2 0/8"};
    // The order is a, b, a, end: four sections of four bars, matching the sixteen entries in
    // energy. end differs from b only in its last bar, which comes down to degree 0 where b stays
    // on 4, so the tune closes before the loop starts over.
    std::vector<std::string> bars = a;
    bars.insert(bars.end(), b.begin(), b.end());
    bars.insert(bars.end(), a.begin(), a.end());
    bars.insert(bars.end(), end.begin(), end.end());
    writeLoop(out, "freakyMenu", g, melody(g, 12, bars), Lead::Pluck, 0.3f);
}

void breakfast(Output& out) {
    // The vector holds eight bars of level 1, with round brackets; braces would make two entries,
    // 8 and 1. The tune needs eight strings to match, and the four chords go round twice.
    const Groove g = groove(90, Flavour::Stage, 50, Mode::Dorian, {1, 4, 0, 5}, std::vector<int>(8, 1), 21);
    writeLoop(out, "breakfast", g,
              melody(g, 12, {"4/4 2/2 1/2 0/8", "r/4 4/2 5/2 6/4 4/4", "2/6 1/2 0/4 r/4", "4/2 5/2 4/2 2/2 1/8",
                             "4/4 2/2 1/2 0/8", "r/4 4/2 5/2 6/4 7/4", "6/6 4/2 2/4 r/4", "1/4 2/4 0/8"}),
              Lead::Bell, 0.25f);
}

// Both variants share the notes, chords, tempo and seed. Only the flavour of the band, the lead's
// voice and the output name differ, so a change to the tune reaches both.
void gameOverLoop(Output& out, const std::string& key, Flavour flavour, Lead lead) {
    // The game-over screen sets its clock to 100 beats a minute.
    const Groove g = groove(100, flavour, 45, Mode::Minor, {0, 5, 3, 4}, std::vector<int>(8, 1), 31);
    writeLoop(out, key, g,
              melody(g, 12, {"4/8 2/4 1/4", "0/12 r/4", "2/4 3/4 4/4 5/4", "4/12 r/4", "4/8 2/4 1/4", "0/12 r/4",
                             "2/4 1/4 0/4 -1/4", "0/12 r/4"}),
              lead, 0.3f);
}

// The retry jingle: a rising fanfare that rings out well within the 2.7 s before the restart.
void gameOverEnd(Output& out, const std::string& key, bool pixel) {
    Wave wave(2, framesOf(2.6));
    // A second buffer of the same length collects what is fed to the reverb, so a note's share of
    // the echo can be set apart from its direct level.
    Wave send(2, wave.frames());
    const int root = 57;
    const double hits[] = {0.0, 0.18, 0.36, 0.6};
    const int tops[] = {0, 5, 7, 12};
    // Four major chords climb by 0, 5, 7 and 12 semitones. The first is built on MIDI note 57 (220
    // Hz), the last an octave higher at 440 Hz. The first three are short stabs; the last is held
    // for 1.5 s, from 0.6 to 2.1 s, within the 2.6 s buffer.
    for (int h = 0; h < 4; ++h) {
        const double gate = h == 3 ? 1.5 : 0.14;
        for (int interval : {0, 4, 7}) {
            const double hz = midiHz(root + tops[h] + interval);
            const Mono note = pixel ? chip(hz, gate, 0.25, 0.6) : brass(hz, gate);
            wave.add(framesOf(hits[h]), note, pixel ? 0.12f : 0.25f, float(interval - 4) * 0.1f);
            send.add(framesOf(hits[h]), note, 0.2f, 0);
        }
    }
    // The drum, and the crash in the version that isn't pixel, land with the final chord. The 0.6
    // is written out here, so it must follow if the last entry of hits changes.
    const Mono boom = kick(1.2, pixel);
    wave.add(framesOf(0.6), boom, 0.8f);
    if (!pixel)
        wave.add(framesOf(0.6), crash(41), 0.3f, 0.2f);
    // The reverb is mixed in before the fade so that the echo fades out too, and the level is set
    // last, on the finished sound.
    addReverb(wave, send, 0.8, 0.4, 0.3f);
    wave.fadeOut(0.6);
    wave.normalise(0.85f);
    out.write("default", "music/" + key + ".ogg", encodeOgg(wave, QUALITY, key), AssetType::Music);
}

void lunchbox(Output& out) {
    const Groove g = groove(120, Flavour::School, 55, Mode::Major, {0, 5, 3, 4}, std::vector<int>(8, 1), 51);
    writeLoop(out, "Lunchbox", g,
              melody(g, 12, {"4/2 2/2 4/2 5/2 4/4 2/4", "0/2 2/2 4/2 2/2 1/8", "3/2 2/2 3/2 5/2 4/4 2/4",
                             "1/2 2/2 1/2 -1/2 0/8", "4/2 2/2 4/2 5/2 7/4 5/4", "4/2 2/2 0/2 2/2 4/8",
                             "5/2 4/2 3/2 2/2 3/4 1/4", "2/4 1/4 0/8"}),
              Lead::Chip, 0.22f);
}

void lunchboxScary(Output& out) {
    // Slower than the other school tune, at 80 beats against 120, with the root ten semitones
    // lower and a harmonic minor scale.
    const Groove g = groove(80, Flavour::SchoolEvil, 45, Mode::HarmonicMinor, {0, 5, 0, 4}, std::vector<int>(8, 1), 61);
    writeLoop(out, "LunchboxScary", g,
              melody(g, 12, {"4/8 r/8", "5/8 4/8", "4/8 r/8", "3/8 2/8", "4/8 r/8", "5/8 7/8", "6/8 r/8", "4/16"}),
              Lead::Chip, 0.15f);
}

const Registration MENU{"music-freakyMenu", &freakyMenu};
const Registration PAUSE{"music-breakfast", &breakfast};
// gameOverLoop needs more than the output, so a lambda fills in the name, flavour and lead voice
// and leaves a job that takes only Output. The name also becomes the file name under music/, so
// the two variants need different ones.
const Registration GAME_OVER{"music-gameOver", [](Output& out) { gameOverLoop(out, "gameOver", Flavour::Spooky, Lead::Brass); }};
const Registration GAME_OVER_PIXEL{"music-gameOver-pixel",
                                   [](Output& out) { gameOverLoop(out, "gameOver-pixel", Flavour::School, Lead::Chip); }};
const Registration GAME_OVER_END{"music-gameOverEnd", [](Output& out) { gameOverEnd(out, "gameOverEnd", false); }};
const Registration GAME_OVER_END_PIXEL{"music-gameOverEnd-pixel",
                                       [](Output& out) { gameOverEnd(out, "gameOverEnd-pixel", true); }};
const Registration LUNCHBOX{"music-Lunchbox", &lunchbox};
const Registration LUNCHBOX_SCARY{"music-LunchboxScary", &lunchboxScary};

} // namespace
} // namespace assetgen::audio
