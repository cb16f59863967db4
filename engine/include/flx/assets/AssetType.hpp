#pragma once

#include <optional>
#include <string_view>

namespace flx {

enum class AssetType {
    BINARY,
    FONT,
    IMAGE,
    MUSIC,
    SOUND,
    TEXT,
};

// "BINARY", "FONT", "IMAGE", "MUSIC", "SOUND", "TEXT".
std::optional<AssetType> assetTypeFromName(std::string_view name);

// Whether an asset of one type answers a query for another: sounds and music stand for each
// other, text and binary data likewise, and a binary query reads any asset.
bool assetTypeAnswers(AssetType asset, AssetType query);

}  // namespace flx
