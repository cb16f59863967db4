/*
 * Parses a library manifest from JSON into a name and a list of assets, checking every id and path
 * on the way. One bad entry rejects the whole manifest, with the reason left in error.
 */
#include "flx/assets/AssetManifest.hpp"

#include "flx/util/JsonRead.hpp"

#include <fmt/format.h>

namespace flx {

// Splits the path at either kind of slash and refuses a ".." segment, so "a/../b" fails while
// "a..b" passes. Assets applies the same test to requested ids.
bool AssetManifest::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    // The bound includes size() itself, where substr gives an empty last segment, as after the
    // slash of "a/".
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<AssetManifest> AssetManifest::parse(std::string_view text, std::string& error) {
    auto json = JsonRead::tryParse<nlohmann::json>(text);
    if (!json) {
        error = "not JSON";
        return std::nullopt;
    }
    const nlohmann::json& root = *json;
    if (!root.is_object() || !root.contains("name") || !root["name"].is_string() ||
        !root.contains("assets") || !root["assets"].is_array()) {
        error = "no \"name\" text and \"assets\" list";
        return std::nullopt;
    }
    AssetManifest manifest;
    manifest.name = root["name"].get<std::string>();
    const auto& assets = root["assets"];
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const auto& entry = assets[i];
        // Gives none for an entry that is no object as well as for a missing or non-text value, so
        // one check below covers these cases.
        auto field = [&](const char* key) -> std::optional<std::string> {
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string())
                return std::nullopt;
            return entry[key].get<std::string>();
        };
        auto id = field("id");
        auto path = field("path");
        auto typeName = field("type");
        auto type = typeName ? assetTypeFromName(*typeName) : std::nullopt;
        if (!id || !path || !type) {
            error = fmt::format("asset {} lacks an id, a path or a known type", i);
            return std::nullopt;
        }
        if (!isSafeRelativePath(*id) || !isSafeRelativePath(*path)) {
            error = fmt::format("asset {} is not a plain relative path", *id);
            return std::nullopt;
        }
        manifest.assets.push_back({std::move(*id), std::move(*path), *type});
    }
    return manifest;
}

}  // namespace flx
