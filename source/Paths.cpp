/*
 * Builds asset ids as plain strings. The methods for texts, sounds, music and images add a folder
 * and an extension and leave the choice of library to getPath, while inst, voices and font name
 * fixed places. The current level is shared static state, so the same key can give another id
 * after setCurrentLevel. The last two functions test or rewrite outside names before they become
 * part of a path.
 */
#include "Paths.hpp"

#include "CoolUtil.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/core/G.hpp"

#include <algorithm>

using flx::AssetType;

Paths::Library Paths::currentLevel;

void Paths::setCurrentLevel(const std::string& name) { currentLevel = CoolUtil::lowerCase(name); }

// With level "week2", "images/a.png" is tried as "week2:assets/week2/images/a.png", then as
// "shared:assets/shared/images/a.png", and ends as "assets/images/a.png". An explicit library and
// the final fallback are returned without an existence check, so a missing asset shows up only
// when it is loaded.
std::string Paths::getPath(const std::string& file, AssetType type, const Library& library) {
    if (library) return getLibraryPath(file, *library);
    if (currentLevel) {
        std::string levelPath = getLibraryPathForce(file, *currentLevel);
        if (flx::Assets::exists(levelPath, type)) return levelPath;
        std::string sharedPath = getLibraryPathForce(file, "shared");
        if (flx::Assets::exists(sharedPath, type)) return sharedPath;
    }
    return getPreloadPath(file);
}

std::string Paths::getLibraryPath(const std::string& file, const std::string& library) {
    // Both names mean the main folder, whose ids carry no "library:" prefix.
    return library == "preload" || library == "default" ? getPreloadPath(file) : getLibraryPathForce(file, library);
}

std::string Paths::getLibraryPathForce(const std::string& file, const std::string& library) {
    return library + ":assets/" + library + "/" + file;
}

std::string Paths::getPreloadPath(const std::string& file) { return "assets/" + file; }

std::string Paths::file(const std::string& file, AssetType type, const Library& library) {
    return getPath(file, type, library);
}

std::string Paths::txt(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".txt", AssetType::TEXT, library);
}

std::string Paths::xml(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".xml", AssetType::TEXT, library);
}

std::string Paths::json(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".json", AssetType::TEXT, library);
}

std::string Paths::sound(const std::string& key, const Library& library) {
    return getPath("sounds/" + key + "." + SOUND_EXT, AssetType::SOUND, library);
}

std::string Paths::soundRandom(const std::string& key, int min, int max, const Library& library) {
    // A draw of 2 for key "miss" asks for "miss2", so each number in the range needs its own file.
    return sound(key + std::to_string(flx::G::random.integer(min, max)), library);
}

std::string Paths::music(const std::string& key, const Library& library) {
    return getPath("music/" + key + "." + SOUND_EXT, AssetType::MUSIC, library);
}

std::string Paths::image(const std::string& key, const Library& library) {
    return getPath("images/" + key + ".png", AssetType::IMAGE, library);
}

flx::Ref<flx::AtlasFrames> Paths::getSparrowAtlas(const std::string& key, const Library& library) {
    // Image and description are resolved separately. A library that overrides only one of them
    // gets paired with the other from a different library.
    return flx::AtlasFrames::fromSparrow(image(key, library), file("images/" + key + ".xml", AssetType::TEXT, library));
}

flx::Ref<flx::AtlasFrames> Paths::getPackerAtlas(const std::string& key, const Library& library) {
    return flx::AtlasFrames::fromPacker(image(key, library), file("images/" + key + ".txt", AssetType::TEXT, library));
}

std::string Paths::inst(const std::string& song) {
    return "songs:assets/songs/" + CoolUtil::lowerCase(song) + "/Inst." + SOUND_EXT;
}

std::string Paths::voices(const std::string& song) {
    return "songs:assets/songs/" + CoolUtil::lowerCase(song) + "/Voices." + SOUND_EXT;
}

std::string Paths::font(const std::string& key) { return "assets/fonts/" + key; }

bool Paths::isPlainComponent(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c == '/' || c == '\\' || c < 32 || c == 127; });
}

std::string Paths::safeFileName(const std::string& name) {
    static const std::string forbidden = "/\\<>:\"|?*";
    std::string safe = name;
    for (char& c : safe) {
        // Where char is signed, bytes of 128 and above are negative and would pass as control
        // characters; the cast keeps UTF-8 letters intact.
        if (static_cast<unsigned char>(c) < 32 || c == 127 || forbidden.find(c) != std::string::npos) c = '_';
    }
    // Only the leading run of dots is replaced: "..a.txt" becomes "__a.txt".
    for (char& c : safe) {
        if (c != '.') break;
        c = '_';
    }
    return safe.empty() ? "_" : safe;
}
