#pragma once

#include "flx/assets/AssetManifest.hpp"
#include "flx/assets/AssetType.hpp"

#include <optional>
#include <string>
#include <unordered_map>

namespace flx {

// The assets of one library, found by their ids inside the library.
class AssetLibrary {
public:
    AssetLibrary() = default;
    // Asset paths are taken relative to rootPath.
    AssetLibrary(const AssetManifest& manifest, const std::string& rootPath);

    // With no type, an asset of any type answers.
    bool exists(const std::string& id, std::optional<AssetType> type = std::nullopt) const;
    // The file of the asset; none when the library has no such asset.
    std::optional<std::string> getPath(const std::string& id) const;
    // The file's text; none when the library has no such asset or it cannot be read.
    std::optional<std::string> getText(const std::string& id) const;

    std::size_t size() const { return assets_.size(); }

private:
    struct Asset {
        std::string file;
        AssetType type;
    };
    std::unordered_map<std::string, Asset> assets_;
};

}  // namespace flx
