#pragma once

#include <string>

// One song of the replay loader's song-to-week list: its name as the week table writes it, its
// week, and the character kept with it.
struct SongWeekEntry {
    std::string songName;
    int week = 0;
    std::string songCharacter;
};
