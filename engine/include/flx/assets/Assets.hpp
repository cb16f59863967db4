#pragma once

#include "flx/assets/AssetLibrary.hpp"
#include "flx/assets/AssetType.hpp"
#include "flx/core/Ref.hpp"

#include <optional>
#include <string>
#include <utility>

namespace flx {

// The asset libraries of the run. An id is "library:path"; an id without a colon belongs to
// the library "default". A library that was never registered and loaded holds nothing, and an
// id that steps up with ".." or is an absolute path is refused.
class Assets {
public:
    // The folder that manifest asset paths are relative to ("./" until set).
    static void setRootPath(const std::string& rootPath);
    static const std::string& rootPath();
    // Maps a library name to its manifest file.
    static void setLibraryPath(const std::string& name, const std::string& manifestPath);
    static std::optional<std::string> libraryPath(const std::string& name);

    // Reads the library's manifest. A library whose manifest is missing or malformed, or that has
    // no path, is registered empty with a trace line; the result says whether it loaded whole.
    static bool loadLibrary(const std::string& name);
    static bool hasLibrary(const std::string& name);
    static Ref<AssetLibrary> getLibrary(const std::string& name);

    static bool exists(const std::string& id, std::optional<AssetType> type = std::nullopt);
    // Each traces a line when the asset is missing or refused.
    static std::optional<std::string> getPath(const std::string& id);
    static std::optional<std::string> getText(const std::string& id);
    // The file the engine reads for an id: its library's file when a loaded library lists it,
    // the id itself when it is an absolute path (files named directly, as tests do); otherwise
    // none, traced.
    static std::optional<std::string> filePath(const std::string& id);

    // The library name and the id inside it.
    static std::pair<std::string, std::string> splitId(const std::string& id);

    // Tests start over: no library, no path, the root "./".
    static void reset();
};

}  // namespace flx
