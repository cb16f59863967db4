#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// Small services used around the game: difficulty names, text assets as lines, integer ranges.
class CoolUtil {
public:
    static const std::array<std::string, 3> difficultyArray;

    // The name of the play state's difficulty; none outside 0 to 2.
    static std::optional<std::string> difficultyString();
    // The text asset's lines, trimmed; a missing asset reads as no lines.
    static std::vector<std::string> coolTextFile(const std::string& path);
    static std::vector<std::string> coolStringFile(const std::string& text);
    // min, min + 1, ..., max - 1.
    static std::vector<int> numberArray(int max, int min = 0);
    // Removes tab, line feed, vertical tab, form feed, carriage return and space at both ends.
    static std::string trim(const std::string& text);
    // ASCII lower case, as song folders and file names use.
    static std::string lowerCase(std::string text);
};
