#pragma once

#include "SongData.hpp"

#include <string>

// The chart reader. Every failure (a chart that cannot be read, is not JSON, or cannot be
// played) is a std::runtime_error whose text names the chart.
class Song {
public:
    // Reads data/<folder>/<jsonInput>.json (both in lower case) through the asset lookup.
    static SongData loadFromJson(const std::string& jsonInput, const std::string& folder);
    static SongData parseJSONshit(const std::string& rawJson, const std::string& origin = "chart");

    // The hold pieces of one chart are bounded so that a corrupt sustain cannot exhaust memory.
    static constexpr long maxNotesWithPieces = 200000;
};
