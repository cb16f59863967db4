#pragma once

#include <string>
#include <vector>

namespace assetgen::songs {

// The sound of a stage (or of the menus): which instruments, drums and grooves its music uses.
enum class Flavour { Stage, Spooky, Philly, Limo, Mall, MallEvil, School, SchoolEvil, Bad, Menu };

enum class Mode { Major, Minor, Dorian, HarmonicMinor };

struct SongInfo {
    std::string song;     // as the week table and the charts spell it
    int week;             // freeplay week (7 for the pixel versions)
    int bpm;
    int bars;             // sections of 16 steps, the whole song
    std::string player1;  // player's character key
    std::string player2;  // opponent's character key
    std::string icon;     // freeplay icon of the opponent
    Flavour flavour;
    int root;             // MIDI tonic of the key
    Mode mode;
    double speed;         // scroll speed of the normal chart
    int density;          // 0 sparse .. 3 busy melodies
    bool duet;            // the opponent is two singers taking turns ("-alt" sections)
    unsigned seed;

    std::string folder() const;  // the song name in lower case
    double stepMs() const;       // length of a step, computed as the game computes it
    double seconds() const;      // length of the whole song
};

// The 25 songs of the nine weeks, in week order.
const std::vector<SongInfo>& songTable();

} // namespace assetgen::songs
