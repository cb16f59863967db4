#pragma once

#include <string>
#include <vector>

// What the game loads from the generator, as the checks need it.
enum class AssetKind { Image, Sparrow, Packer };

// Frames an animation asks for: prefix + 4-digit index for each index (Sparrow), or at least
// `indices.size()` lines starting with the prefix (packer).
struct FrameNeed {
    std::string prefix;
    std::vector<int> indices;
};

struct ImageNeed {
    std::string library;
    std::string key;             // under images/
    AssetKind kind;
    std::vector<FrameNeed> frames;
    bool cast = false;           // drawn by the characters' modules
};

// Indices 0 .. count-1.
std::vector<int> firstFrames(int count);

const std::vector<ImageNeed>& inventory();
