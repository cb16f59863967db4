#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The generator's output in a build tree, read back through its manifests.
struct ManifestEntry {
    std::string id;
    std::string path;
    std::string type;
};

class GeneratedAssets {
public:
    explicit GeneratedAssets(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // Library name -> its entries; a manifest that is missing or unreadable reads as absent.
    const std::map<std::string, std::vector<ManifestEntry>>& manifests() const { return manifests_; }
    // The entry of `path` in `library`'s manifest, or null.
    const ManifestEntry* find(const std::string& library, const std::string& path) const;
    std::string read(const std::string& path) const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::vector<ManifestEntry>> manifests_;
};

extern const std::vector<std::string> LIBRARIES;
