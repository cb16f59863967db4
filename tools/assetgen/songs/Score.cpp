/*
 * Composes a song from its table row: a seeded random walk over scale degrees becomes three
 * themes, which are laid out as an intro, pairs of call and answer, and a closing chord. The dice
 * are drawn in a fixed order, so an added, dropped or moved draw changes everything composed after
 * it. Steps inside a theme count from the start of its phrase, and compose shifts them to song
 * time. Sections and energy grow together, one entry per bar, while chords advance by chordSteps.
 */
#include "songs/Score.hpp"

#include "Style.hpp"
#include "audio/Wave.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace assetgen::songs {
namespace {

using Progression = std::array<int, 4>;

// Chord roots are scale degrees counted from 0, so {0, 4, 5, 3} in major is I V vi IV. Each mode
// needs exactly four rows, because compose picks the second progression modulo 4.
const std::vector<Progression>& progressions(Mode mode) {
    static const std::vector<Progression> MAJOR{{0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 4, 3}};
    static const std::vector<Progression> MINOR{{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 5, 3, 4}, {0, 6, 5, 6}};
    static const std::vector<Progression> DORIAN{{0, 3, 0, 3}, {0, 6, 3, 0}, {0, 2, 3, 4}, {0, 3, 6, 3}};
    static const std::vector<Progression> HARMONIC{{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 5, 1, 4}, {0, 3, 5, 4}};
    switch (mode) {
    case Mode::Major:
        return MAJOR;
    case Mode::Minor:
        return MINOR;
    case Mode::Dorian:
        return DORIAN;
    case Mode::HarmonicMinor:
        break;
    }
    return HARMONIC;
}

// Bar rhythms: 'x' a sung onset, '-' holds it, '.' a rest. Every bar starts on its downbeat.
const std::array<std::vector<std::string>, 4> RHYTHMS{{
    {"x---x---x---x---", "x---x---x-x-x---", "x-----x-x---x---", "x---x-x-x-------", "x---..x-x---x---"},
    {"x-x-x---x-x-x---", "x---x-x-x---x-x-", "x-x-x-x-x-------", "x--x--x-x---x---", "x-x---x-x-x-x---"},
    {"x-x-x-x-x-x-x---", "x-xxx---x-x-x-x-", "x-x-x-xxx---x---", "x--x--x-x-x-x-x-", "xx-x-x-xx-x-x---"},
    {"x-xxx-xxx-x-x-x-", "xxx-x-x-xxx-x---", "x-x-xxx-x-xxx-x-", "xx-xx-x-x-x-xx--"},
}};
// Closing bars: the last onset is held to the end of the bar, for 8 steps in the first three and
// 10 in the fourth.
const std::vector<std::string> ENDINGS{"x-x-x---x-------", "x---x---x-------", "x-x-x-x-x-------", "x-x---x---------"};

// One phrase pair over a single progression; both note lists count steps from 0 at the start of
// their own phrase.
struct Theme {
    std::vector<SungNote> call;    // the opponent's phrase
    std::vector<SungNote> answer;  // the player's: the same with its own last bar
    Progression chords;
};

// Searches the triad on chordRoot over five octaves. Candidates rise and only a strictly smaller
// distance wins, so a tie goes down: degree 1 over root 0 gives 0, not 2.
int nearestChordTone(int degree, int chordRoot) {
    int best = degree;
    int distance = 100;
    for (int octave = -2; octave <= 2; ++octave)
        for (int tone : {0, 2, 4}) {
            const int candidate = chordRoot + tone + 7 * octave;
            if (std::abs(candidate - degree) < distance)
                distance = std::abs(candidate - degree), best = candidate;
        }
    return best;
}

constexpr int LOW = -2;
constexpr int HIGH = 7;

// Notes of one bar of a phrase, walking the melody on from `degree`.
void writeBar(std::vector<SungNote>& out, style::Dice& dice, const std::string& rhythm, int barStep,
              int chordSteps, const Progression& chords, bool closes, int& degree) {
    static const int MOVES[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3, 1, -1, 2};
    for (int s = 0; s < 16; ++s) {
        if (rhythm[std::size_t(s)] != 'x')
            continue;
        int length = 1;
        while (s + length < 16 && rhythm[std::size_t(s + length)] == '-')
            ++length;
        const int phraseStep = barStep + s;
        // The chord sounding at this step: with 8 steps per chord, phrase step 20 falls on the
        // third one.
        const int chordRoot = chords[std::size_t(phraseStep / chordSteps) % 4];
        // The walk carries over from note to note and, through the reference, from bar to bar.
        degree += MOVES[dice.below(12)];
        if (s % 4 == 0)
            degree = nearestChordTone(degree, chordRoot);
        // Off the beat, a walk from -2 by -3 reaches -5 and is folded back to -2; one from 7 by 3
        // reaches 10 and drops to 6.
        if (degree < LOW)
            degree += 3;
        if (degree > HIGH)
            degree -= 4;
        // True only for the final onset of a closing bar, which is where the phrase comes to rest.
        bool last = closes;
        for (int r = s + 1; r < 16; ++r)
            last = last && rhythm[std::size_t(r)] != 'x';
        // The phrase ends on the root of its current chord. A high melody takes the octave above
        // if that fits under HIGH, which only a root of 0 does: 0 + 7 is 7, while 4 + 7 is too
        // high and stays 4.
        if (last)
            degree = degree > 3 ? chordRoot + 7 > HIGH ? chordRoot : chordRoot + 7 : chordRoot;
        // The remainder of a negative number is negative in C++, so 4 is added before the second
        // modulo: degree -2 gets lane 2.
        SungNote note{phraseStep, length, degree, ((degree % 4) + 4) % 4, false, false, false, 0};
        // Short notes away from the bar's start draw no number at all, so reordering these tests
        // would shift the later draws.
        note.chord = length >= 4 ? dice.next() < 0.6 : (s == 0 && dice.next() < 0.35);
        // Two lanes away, so the chord note can never share the lane of its main note.
        note.chordLane = (note.lane + 2) % 4;
        out.push_back(note);
    }
}

Theme makeTheme(style::Dice& dice, const SongInfo& info, int phraseBars, int chordSteps, const Progression& chords) {
    Theme theme{{}, {}, chords};
    // A density outside 0 to 3 uses the nearest row.
    const auto& rhythms = RHYTHMS[std::size_t(std::clamp(info.density, 0, 3))];
    int degree = 2 + dice.below(3);
    for (int bar = 0; bar < phraseBars; ++bar) {
        const bool closes = bar == phraseBars - 1;
        const std::string& rhythm = closes ? ENDINGS[std::size_t(dice.below(int(ENDINGS.size())))]
                                           : rhythms[std::size_t(dice.below(int(rhythms.size())))];
        writeBar(theme.call, dice, rhythm, bar * 16, chordSteps, chords, closes, degree);
    }
    // The answer repeats the call and closes with a bar of its own.
    for (const SungNote& n : theme.call)
        if (n.step < (phraseBars - 1) * 16)
            theme.answer.push_back(n);
    // The new last bar walks on from the last copied note, so the join sounds continuous.
    int answerDegree = theme.answer.empty() ? 2 : theme.answer.back().degree;
    writeBar(theme.answer, dice, ENDINGS[std::size_t(dice.below(int(ENDINGS.size())))], (phraseBars - 1) * 16,
             chordSteps, chords, true, answerDegree);
    for (SungNote& n : theme.answer)
        n.player = true;
    return theme;
}

} // namespace

int scaleNote(Mode mode, int degree) {
    static const std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
    static const std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};
    static const std::array<int, 7> DORIAN{0, 2, 3, 5, 7, 9, 10};
    static const std::array<int, 7> HARMONIC{0, 2, 3, 5, 7, 8, 11};
    const std::array<int, 7>& scale = mode == Mode::Major    ? MAJOR
                                      : mode == Mode::Minor  ? MINOR
                                      : mode == Mode::Dorian ? DORIAN
                                                             : HARMONIC;
    // Division rounded down, so the index below stays in 0 to 6. Degree -1 gives octave -1 and
    // index 6, which is 11 - 12 = -1 semitone in major.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return scale[std::size_t(degree - 7 * octave)] + 12 * octave;
}

std::size_t frameOfStep(double stepMs, int step) {
    // Rounds from the song's start each time instead of adding up step lengths, so rounding errors
    // don't accumulate.
    return std::size_t(std::llround(step * stepMs * audio::RATE / 1000));
}

Score compose(const SongInfo& info) {
    style::Dice dice(info.seed);
    Score score{info, {}, {}, {}};
    const int phraseBars = info.bpm >= 140 ? 4 : 2;
    const int intro = info.bpm >= 140 ? 2 : 1;
    // At least one bar is held back for the closing chord. With 52 bars at 176 BPM, (52 - 2 - 1) /
    // 8 gives 6 pairs, leaving 2 bars for the end.
    const int pairs = (info.bars - intro - 1) / (2 * phraseBars);

    Groove& g = score.groove;
    g.bpm = info.bpm, g.bars = info.bars, g.flavour = info.flavour, g.root = info.root, g.mode = info.mode;
    g.seed = info.seed;
    // Four chords fill a phrase exactly: 8 steps each over two bars, 16 over four.
    g.chordSteps = phraseBars * 16 / 4;

    const auto& progs = progressions(info.mode);
    const int first = dice.below(int(progs.size()));
    // The offset of 1 to 3 keeps the second progression different from the first.
    const std::array<Progression, 2> chosen{progs[std::size_t(first)], progs[std::size_t((first + 1 + dice.below(3)) % 4)]};
    // Braced initialisers run left to right, so the themes draw from the dice in a set order.
    const std::array<Theme, 3> themes{makeTheme(dice, info, phraseBars, g.chordSteps, chosen[0]),
                                      makeTheme(dice, info, phraseBars, g.chordSteps, chosen[1]),
                                      makeTheme(dice, info, phraseBars, g.chordSteps, chosen[0])};

    auto addBars = [&](int count, int energy, const Progression& chords, bool mustHit, bool alt) {
        for (int b = 0; b < count; ++b) {
            g.energy.push_back(energy);
            score.sections.push_back({mustHit, alt});
        }
        for (int c = 0; c < count * 16 / g.chordSteps; ++c)
            g.chords.push_back(chords[std::size_t(c % 4)]);
    };

    addBars(intro, 0, chosen[0], false, false);
    for (int k = 0; k < pairs; ++k) {
        // A A B B C A B B C ...: each theme comes back, and the song builds as it goes.
        const Theme& theme = themes[std::size_t(k < 2 ? 0 : k % 3 == 1 ? 2 : 1)];
        int energy = k == 0 ? 1 : k >= pairs - 2 ? 3 : 2;
        // A quiet pair in the middle before the peak: five pairs run 1, 2, 1, 3, 3. With four, the
        // middle would fall on the first peak pair, hence the limit.
        if (pairs >= 5 && k == pairs / 2)
            energy = 1;
        const bool alt = info.duet && k % 2 == 1;
        // Must be read before addBars appends the phrase's own bars.
        const int callStep = int(score.sections.size()) * 16;
        addBars(phraseBars, energy, theme.chords, false, alt);
        const int answerStep = int(score.sections.size()) * 16;
        addBars(phraseBars, energy, theme.chords, true, false);
        for (SungNote n : theme.call) {
            n.step += callStep, n.alt = alt;
            score.notes.push_back(n);
        }
        for (SungNote n : theme.answer) {
            n.step += answerStep;
            score.notes.push_back(n);
        }
    }
    // Takes up whatever the pairs left over, so there are exactly info.bars sections.
    addBars(info.bars - int(score.sections.size()), -1, Progression{0, 0, 0, 0}, true, false);
    return score;
}

} // namespace assetgen::songs
