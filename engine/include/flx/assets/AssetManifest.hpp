#pragma once

#include "flx/assets/AssetType.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flx {

// What one asset library holds, as the asset generator writes it to manifest/<library>.json:
//
//   {"name": "shared",
//    "assets": [{"id": "assets/shared/images/x.png", "path": "assets/shared/images/x.png",
//                "type": "IMAGE"}, ...]}
//
// "id" is the asset's id inside its library (what follows "shared:" in a full id), "path" the
// file relative to the root path, "type" one of the AssetType names. Ids and paths are relative
// and never step up with "..".
class AssetManifest {
public:
    struct Asset {
        std::string id;
        std::string path;
        AssetType type;
    };

    // None for text that is not such a manifest; error then says why.
    static std::optional<AssetManifest> parse(std::string_view text, std::string& error);

    // Relative, without a ".." component.
    static bool isSafeRelativePath(std::string_view path);

    std::string name;
    std::vector<Asset> assets;
};

}  // namespace flx
