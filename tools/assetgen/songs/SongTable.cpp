/*
 * Holds the fixed list of songs and derives folder names and timings from its rows. Composing,
 * charts, vocals and the freeplay list all read these rows, so changing a tempo, length or seed
 * changes a song everywhere at once.
 */
#include "songs/SongTable.hpp"

#include <cctype>

namespace assetgen::songs {

// Chart paths, audio paths and job names are built from this, so two songs must not differ by case
// alone. Hyphens stay: "Satin-Panties" becomes "satin-panties".
std::string SongInfo::folder() const {
    std::string lower = song;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A step is a quarter of a beat: 100 BPM gives 600 ms per beat and 150 ms per step. Groove::stepMs
// uses the same expression in the same order, so both yield the same double; change them together.
// The tempo must not be 0.
double SongInfo::stepMs() const {
    return ((60.0 / bpm) * 1000) / 4;
}

double SongInfo::seconds() const {
    // For example, 28 bars at 100 BPM are 448 steps of 150 ms, or 67.2 seconds.
    return bars * 16 * stepMs() / 1000;
}

// The table is built on the first call, so it can be used while other files' globals are still
// being initialised, as the song jobs do. Those jobs keep references to the rows, which stay valid
// because the vector never changes. Values follow the field order of SongInfo. A row needs at
// least 6 bars below 140 BPM and 11 from there up, or compose has no room for a call and its
// answer.
const std::vector<SongInfo>& songTable() {
    using F = Flavour;
    using M = Mode;
    // Lengths: Tutorial's cheers need 48 beats, Bopeebo mutes its vocals on beats 128-130, Fresh
    // changes the dance speed up to beat 112, Milf zooms on beats 168-199.
    static const std::vector<SongInfo> TABLE{
        {"Tutorial", 0, 100, 28, "bf", "gf", "gf", F::Stage, 50, M::Major, 1.2, 1, false, 101},
        {"Bopeebo", 1, 104, 36, "bf", "dad", "dad", F::Stage, 48, M::Major, 1.4, 2, false, 111},
        {"Fresh", 1, 120, 32, "bf", "dad", "dad", F::Stage, 53, M::Dorian, 1.5, 2, false, 112},
        {"Dadbattle", 1, 176, 52, "bf", "dad", "dad", F::Stage, 45, M::Minor, 2.0, 1, false, 113},
        {"Spookeez", 2, 150, 44, "bf", "spooky", "spooky", F::Spooky, 52, M::Minor, 1.8, 1, false, 121},
        {"South", 2, 164, 48, "bf", "spooky", "spooky", F::Spooky, 47, M::HarmonicMinor, 2.0, 1, false, 122},
        {"Monster", 2, 95, 32, "bf", "monster", "monster", F::Spooky, 44, M::HarmonicMinor, 1.6, 2, false, 123},
        {"Pico", 3, 146, 44, "bf", "pico", "pico", F::Philly, 49, M::Minor, 1.8, 1, false, 131},
        {"Philly", 3, 172, 52, "bf", "pico", "pico", F::Philly, 51, M::Dorian, 2.1, 1, false, 132},
        {"Blammed", 3, 166, 52, "bf", "pico", "pico", F::Philly, 46, M::Minor, 2.3, 1, false, 133},
        {"Satin-Panties", 4, 110, 32, "bf-car", "mom-car", "mom", F::Limo, 50, M::Dorian, 1.6, 2, false, 141},
        {"High", 4, 126, 36, "bf-car", "mom-car", "mom", F::Limo, 48, M::Minor, 1.8, 2, false, 142},
        {"Milf", 4, 182, 56, "bf-car", "mom-car", "mom", F::Limo, 53, M::Minor, 2.4, 1, false, 143},
        {"Cocoa", 5, 98, 28, "bf-christmas", "parents-christmas", "parents-christmas", F::Mall, 53, M::Major, 1.4, 2, true, 151},
        {"Eggnog", 5, 152, 44, "bf-christmas", "parents-christmas", "parents-christmas", F::Mall, 50, M::Major, 2.0, 1, true, 152},
        {"Winter-Horrorland", 5, 160, 48, "bf-christmas", "monster-christmas", "monster-christmas", F::MallEvil, 45, M::HarmonicMinor, 2.1, 1, false, 153},
        {"Senpai", 6, 144, 44, "bf-pixel", "senpai", "senpai", F::School, 52, M::Major, 1.7, 1, false, 161},
        {"Roses", 6, 122, 36, "bf-pixel", "senpai-angry", "senpai-angry", F::School, 50, M::Minor, 1.9, 2, false, 162},
        {"Thorns", 6, 190, 56, "bf-pixel", "spirit", "spirit", F::SchoolEvil, 45, M::HarmonicMinor, 2.4, 1, false, 163},
        {"Senpai-Pixel", 7, 140, 40, "bf-pixel2", "senpai-pixel", "senpai-pixel", F::School, 53, M::Major, 1.7, 1, false, 171},
        {"Roses-Pixel", 7, 128, 36, "bf-pixel2", "senpai-angry-pixel", "senpai-angry-pixel", F::School, 49, M::Minor, 1.9, 2, false, 172},
        {"Thorns-Pixel", 7, 186, 56, "bf-pixel2", "spirit-pixel", "spirit-pixel", F::SchoolEvil, 46, M::HarmonicMinor, 2.4, 1, false, 173},
        {"No-iPhone", 8, 132, 40, "bf", "monster-iphone", "monster-iphone", F::Spooky, 47, M::Minor, 1.9, 2, false, 181},
        {"Bad-Tutorial", 8, 90, 24, "bf-bad", "gf-bad", "gf-bad", F::Bad, 51, M::Major, 1.3, 2, false, 182},
        {"Bad-Pico", 8, 138, 40, "bf-bad", "pico-bad", "pico-bad", F::Bad, 48, M::Minor, 1.9, 1, false, 183},
    };
    return TABLE;
}

} // namespace assetgen::songs
