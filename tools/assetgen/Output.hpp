#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class Atlas;
class Canvas;

enum class AssetType { Image, Text, Sound, Music, Font, Binary };
const char* typeName(AssetType type);

// The eleven libraries, in the order the game registers them.
const std::vector<std::string>& libraries();
// "assets/" for the default library, "assets/<library>/" for the others.
std::string libraryFolder(const std::string& library);

// Where the jobs write. Thread-safe: every job writes through the one Output. Each file is
// recorded for its library's manifest; writing the same path twice is an error.
class Output {
public:
    explicit Output(std::filesystem::path root);

    // `file` is relative to the library folder: "images/stageback.png", "sounds/intro3.ogg".
    void write(const std::string& library, const std::string& file, const std::vector<std::uint8_t>& bytes,
               AssetType type);
    void text(const std::string& library, const std::string& file, const std::string& content);
    // images/<key>.png
    void image(const std::string& library, const std::string& key, const Canvas& canvas);
    // images/<key>.png + images/<key>.xml, trimmed frames.
    void sparrow(const std::string& library, const std::string& key, Atlas& atlas);
    // images/<key>.png + images/<key>.txt, untrimmed frames.
    void packer(const std::string& library, const std::string& key, Atlas& atlas);
    // A file outside the libraries' folders that the engine reads by path ("assets/fonts/vcr.ttf"),
    // listed in the default library's manifest under that path.
    void engineFile(const std::string& path, const std::vector<std::uint8_t>& bytes, AssetType type);

    // Writes manifest/<library>.json for every library and removes files that the previous run's
    // manifests listed but this run did not write.
    void finish();

private:
    struct Entry {
        std::string library;
        std::string path;  // relative to the root, "assets/shared/images/x.png"
        AssetType type;
    };
    void record(const std::string& library, const std::string& path, const std::vector<std::uint8_t>& bytes,
                AssetType type);

    // Only plain paths under assets/ that this run did not write are removed.
    void removeStale(const std::string& path) const;

    std::filesystem::path root_;
    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::set<std::string> paths_;
};

} // namespace assetgen
