#pragma once

#include "flx/assets/AssetLibrary.hpp"
#include "flx/core/Ref.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

// The asset registry of start-up: which libraries exist, where their manifests are, and which
// of them the preloader still has to load.
class ManifestResources {
public:
    // There is no week7 library: the seventh week uses week6's.
    static const std::array<std::string, 11> libraryNames;

    // Libraries already loaded when init ran, handed to the preloader as they are.
    static std::vector<flx::Ref<flx::AssetLibrary>> preloadLibraries;
    // Libraries the preloader loads from their manifests, in order.
    static std::vector<std::string> preloadLibraryNames;
    // The folder the manifest paths are relative to.
    static std::string rootPath;

    // config may be null; its "rootPath" field, when set and not null, replaces "./".
    static void init(const nlohmann::json* config);
};
