#pragma once

#include <string>
#include <utility>

// One song of the freeplay list or of the replay loader's song-to-week list: the song as written
// (chart folder once lower-cased, and the best-score key as it is), its week (which picks the
// asset library) and its icon's character.
struct SongMetadata {
    std::string songName;
    int week = 0;
    std::string songCharacter;

    SongMetadata(std::string song = "", int week = 0, std::string songCharacter = "")
        : songName(std::move(song)), week(week), songCharacter(std::move(songCharacter)) {}
};
