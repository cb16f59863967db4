/*
 * Converts manifest type names, matched by exact case, to asset types and decides which stored
 * types satisfy a requested one.
 */
#include "flx/assets/AssetType.hpp"

#include <utility>

namespace flx {

std::optional<AssetType> assetTypeFromName(std::string_view name) {
    constexpr std::pair<std::string_view, AssetType> NAMES[] = {
        {"BINARY", AssetType::BINARY}, {"FONT", AssetType::FONT},   {"IMAGE", AssetType::IMAGE},
        {"MUSIC", AssetType::MUSIC},   {"SOUND", AssetType::SOUND}, {"TEXT", AssetType::TEXT},
    };
    for (const auto& [text, type] : NAMES)
        if (text == name) return type;
    return std::nullopt;
}

bool assetTypeAnswers(AssetType asset, AssetType query) {
    auto audio = [](AssetType t) { return t == AssetType::SOUND || t == AssetType::MUSIC; };
    // Any asset can be asked for as BINARY. Sound and music answer for each other, and a BINARY
    // asset also passes as TEXT but not as IMAGE or FONT.
    if (query == AssetType::BINARY || asset == query) return true;
    if (audio(query)) return audio(asset);
    return query == AssetType::TEXT && asset == AssetType::BINARY;
}

}  // namespace flx
