#pragma once

#include "songs/Score.hpp"

#include <string>

namespace assetgen::songs {

enum class Difficulty { Easy, Normal, Hard };

// "data/<folder>/<folder>-easy.json", ".../<folder>.json", ".../<folder>-hard.json".
std::string chartPath(const SongInfo& info, Difficulty difficulty);

// The chart of one difficulty, from the score's sung notes: easy keeps the notes on the beats,
// normal the eighths, hard every note with chords and holds. Each section holds the notes of the
// side that owns it, so their note data is 0 to 3.
std::string chartJson(const Score& score, Difficulty difficulty);

} // namespace assetgen::songs
