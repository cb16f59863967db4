#pragma once

#include "flx/anim/AtlasFrames.hpp"
#include "flx/assets/AssetType.hpp"
#include "flx/core/Ref.hpp"

#include <optional>
#include <string>

// Turns an asset key and kind into the id the asset libraries load: an explicit library, else
// the current week's library, else "shared", else the main folder.
class Paths {
public:
    using Library = std::optional<std::string>;

    static inline const std::string SOUND_EXT = "ogg";
    // Set by the state-switch routine; absent until the first song is entered.
    static Library currentLevel;

    static void setCurrentLevel(const std::string& name);

    static std::string getPath(const std::string& file, flx::AssetType type, const Library& library);
    static std::string getLibraryPath(const std::string& file, const std::string& library = "preload");
    static std::string getLibraryPathForce(const std::string& file, const std::string& library);
    static std::string getPreloadPath(const std::string& file);

    static std::string file(const std::string& file, flx::AssetType type = flx::AssetType::TEXT,
                            const Library& library = {});
    static std::string txt(const std::string& key, const Library& library = {});
    static std::string xml(const std::string& key, const Library& library = {});
    static std::string json(const std::string& key, const Library& library = {});
    static std::string sound(const std::string& key, const Library& library = {});
    static std::string soundRandom(const std::string& key, int min, int max, const Library& library = {});
    static std::string music(const std::string& key, const Library& library = {});
    static std::string image(const std::string& key, const Library& library = {});
    static flx::Ref<flx::AtlasFrames> getSparrowAtlas(const std::string& key, const Library& library = {});
    static flx::Ref<flx::AtlasFrames> getPackerAtlas(const std::string& key, const Library& library = {});
    static std::string inst(const std::string& song);
    static std::string voices(const std::string& song);
    static std::string font(const std::string& key);

    // Whether a name from outside (a song, a replay, a character key) can stand as one plain
    // component of a path: not empty, no separator, not "." or "..", no control character.
    static bool isPlainComponent(const std::string& name);
    // A name made one safe file-name component for writing: separators, characters that
    // Windows or Linux forbid in names, control characters and leading dots become "_".
    static std::string safeFileName(const std::string& name);
};
