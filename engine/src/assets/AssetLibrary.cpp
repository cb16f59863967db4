/*
 * Maps the asset ids of one manifest to files under a root path and answers lookups from that map;
 * the files themselves are not touched until getText reads one.
 */
#include "flx/assets/AssetLibrary.hpp"

#include "flx/platform/FileSystem.hpp"

namespace flx {

AssetLibrary::AssetLibrary(const AssetManifest& manifest, const std::string& rootPath) {
    std::string root = rootPath;
    // An empty root stays empty, so paths remain relative to the working directory instead of
    // starting at "/".
    if (!root.empty() && root.back() != '/') root += '/';
    for (const auto& asset : manifest.assets) assets_[asset.id] = {root + asset.path, asset.type};
}

bool AssetLibrary::exists(const std::string& id, std::optional<AssetType> type) const {
    auto it = assets_.find(id);
    return it != assets_.end() && (!type || assetTypeAnswers(it->second.type, *type));
}

std::optional<std::string> AssetLibrary::getPath(const std::string& id) const {
    auto it = assets_.find(id);
    if (it == assets_.end()) return std::nullopt;
    return it->second.file;
}

std::optional<std::string> AssetLibrary::getText(const std::string& id) const {
    auto file = getPath(id);
    return file ? FileSystem::readText(*file) : std::nullopt;
}

}  // namespace flx
