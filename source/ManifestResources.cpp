/*
 * Registers the fonts and the manifest path of each library, then sorts the libraries into those
 * already loaded and those still to load. The paths must be set before the preloader works through
 * the names.
 */
#include "ManifestResources.hpp"

#include "flx/text/Fonts.hpp"

#include "flx/assets/Assets.hpp"

#include <optional>

const std::array<std::string, 11> ManifestResources::libraryNames = {
    "songs", "shared", "tutorial", "week1", "week2", "week3", "week4", "week5", "week6", "week8", "default"};

std::vector<flx::Ref<flx::AssetLibrary>> ManifestResources::preloadLibraries;
std::vector<std::string> ManifestResources::preloadLibraryNames;
std::string ManifestResources::rootPath;

void ManifestResources::init(const nlohmann::json* config) {
    // Both lists are emptied first, so a repeated init() leaves no duplicates.
    preloadLibraries.clear();
    preloadLibraryNames.clear();
    std::optional<std::string> root;
    if (config && config->is_object() && config->contains("rootPath")) {
        const nlohmann::json& field = config->at("rootPath");
        if (field.is_string()) {
            root = field.get<std::string>();
        } else if (!field.is_null()) {
            // A value that is not a string is used as its JSON text: the number 5 becomes "5".
            root = field.dump();
        }
    }
    rootPath = root.value_or("./");
    // The engine's default font is always there; the game's three families are compiled in.
    flx::Fonts::registerFont("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
    flx::Fonts::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
    flx::Fonts::registerFont("Arial", "assets/fonts/arial.ttf");

    flx::Assets::setRootPath(rootPath);
    for (const std::string& name : libraryNames) {
        // Joined without a separator, so a configured root must end in its own slash: "./" gives
        // "./manifest/songs.json".
        flx::Assets::setLibraryPath(name, rootPath + "manifest/" + name + ".json");
    }
    for (const std::string& name : libraryNames) {
        if (auto library = flx::Assets::getLibrary(name)) {
            preloadLibraries.push_back(library);
        } else {
            preloadLibraryNames.push_back(name);
        }
    }
}
