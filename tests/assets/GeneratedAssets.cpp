/*
 * Parses the manifest of each name in LIBRARIES once, in the constructor, and keeps the entries by
 * library. find() answers from those entries alone, while read() goes to the disk and consults no
 * manifest.
 */
#include "GeneratedAssets.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

const std::vector<std::string> LIBRARIES{"songs", "shared", "tutorial", "week1", "week2", "week3",
                                         "week4", "week5", "week6", "week8", "default"};

GeneratedAssets::GeneratedAssets(std::filesystem::path root) : root_(std::move(root)) {
    for (const std::string& library : LIBRARIES) {
        std::ifstream in(root_ / "manifest" / (library + ".json"));
        if (!in)
            continue;
        // Exceptions are switched off here: text that is not valid JSON gives a discarded value,
        // which is no object and so skips the library.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object() || doc.value("name", "") != library || !doc.contains("assets") ||
            !doc["assets"].is_array())
            continue;
        // The map entry is created even when the array is empty, so such a library still counts as
        // present.
        std::vector<ManifestEntry>& entries = manifests_[library];
        for (const auto& a : doc["assets"])
            if (a.is_object())
                entries.push_back({a.value("id", ""), a.value("path", ""), a.value("type", "")});
    }
}

// The pointer leads into manifests_ and is valid only as long as this object lives.
const ManifestEntry* GeneratedAssets::find(const std::string& library, const std::string& path) const {
    auto it = manifests_.find(library);
    if (it == manifests_.end())
        return nullptr;
    for (const ManifestEntry& e : it->second)
        if (e.path == path)
            return &e;
    return nullptr;
}

// Binary mode keeps the bytes unchanged; a file that does not open reads as an empty string.
std::string GeneratedAssets::read(const std::string& path) const {
    std::ifstream in(root_ / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
