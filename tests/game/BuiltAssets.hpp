#pragma once

#include "Paths.hpp"

#include "flx/anim/AtlasFrames.hpp"
#include "flx/assets/Assets.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <filesystem>
#include <string>

// The generator's libraries in the build tree, registered and loaded as the game loads them,
// with a week library current so that lookups without a library reach "shared".
class BuiltAssets {
public:
    BuiltAssets() {
        const std::filesystem::path root = MORV_BUILD_ROOT;
        flx::Assets::reset();
        flx::Assets::setRootPath(root.string() + "/");
        for (const auto& entry : std::filesystem::directory_iterator(root / "manifest")) {
            if (entry.path().extension() != ".json") continue;
            const std::string library = entry.path().stem().string();
            flx::Assets::setLibraryPath(library, entry.path().string());
            flx::Assets::loadLibrary(library);
        }
        Paths::setCurrentLevel("week1");
    }

    ~BuiltAssets() {
        Paths::currentLevel.reset();
        flx::AtlasFrames::clearCache();
        flx::GraphicsCache::clear();
        flx::Assets::reset();
    }

    BuiltAssets(const BuiltAssets&) = delete;
    BuiltAssets& operator=(const BuiltAssets&) = delete;
};
