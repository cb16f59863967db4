/*
 * Resolves asset ids of the form "library:path" to files through a process-wide registry of loaded
 * libraries. Setting the root path and the manifest paths comes first, since loadLibrary reads
 * both; lookups then go through resolve, which splits the id, refuses unfit paths and finds the
 * library. A failed lookup gives none and leaves a trace, apart from exists, which traces refused
 * ids alone.
 */
#include "flx/assets/Assets.hpp"

#include <filesystem>

#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"

#include <map>

namespace flx {

namespace {

struct Registry {
    std::string rootPath = "./";
    std::map<std::string, std::string> libraryPaths;
    std::map<std::string, Ref<AssetLibrary>> libraries;
};

// Built on first use, so it is ready whenever another static object first calls in. It has no lock
// of its own.
Registry& registry() {
    static Registry instance;
    return instance;
}

struct Resolved {
    Ref<AssetLibrary> library;  // none when the library is not loaded
    std::string id;
};

// None for a refused id.
std::optional<Resolved> resolve(const std::string& id) {
    auto [name, inner] = Assets::splitId(id);
    if (!AssetManifest::isSafeRelativePath(inner)) {
        FLX_TRACE("Refused asset id \"{}\"", id);
        return std::nullopt;
    }
    return Resolved{Assets::getLibrary(name), inner};
}

}  // namespace

void Assets::setRootPath(const std::string& rootPath) { registry().rootPath = rootPath; }

const std::string& Assets::rootPath() { return registry().rootPath; }

void Assets::setLibraryPath(const std::string& name, const std::string& manifestPath) {
    registry().libraryPaths[name] = manifestPath;
}

std::optional<std::string> Assets::libraryPath(const std::string& name) {
    auto& paths = registry().libraryPaths;
    auto it = paths.find(name);
    if (it == paths.end()) return std::nullopt;
    return it->second;
}

// Reads the manifest and replaces any library already held under that name. error is set ahead of
// each step, so the trace names the step that failed.
bool Assets::loadLibrary(const std::string& name) {
    auto& reg = registry();
    auto path = libraryPath(name);
    std::optional<AssetManifest> manifest;
    std::string error = "no manifest path";
    if (path) {
        auto text = FileSystem::readText(*path);
        error = "the file cannot be read";
        if (text) manifest = AssetManifest::parse(*text, error);
        // The name must match the one registered, or ids with this prefix would reach another
        // library's assets.
        if (manifest && manifest->name != name) {
            error = "it names the library \"" + manifest->name + "\"";
            manifest.reset();
        }
    }
    if (!manifest) {
        FLX_TRACE("Asset library \"{}\" is empty: manifest {}: {}", name, path.value_or(""), error);
        // An empty library is stored on failure, so hasLibrary is true afterwards and lookups
        // simply find nothing.
        reg.libraries[name] = make<AssetLibrary>();
        return false;
    }
    // The root is copied into the library's paths here; a later setRootPath affects libraries
    // loaded after it.
    reg.libraries[name] = make<AssetLibrary>(*manifest, reg.rootPath);
    return true;
}

bool Assets::hasLibrary(const std::string& name) { return registry().libraries.count(name) > 0; }

Ref<AssetLibrary> Assets::getLibrary(const std::string& name) {
    auto& libraries = registry().libraries;
    auto it = libraries.find(name);
    return it == libraries.end() ? nullptr : it->second;
}

bool Assets::exists(const std::string& id, std::optional<AssetType> type) {
    auto found = resolve(id);
    return found && found->library && found->library->exists(found->id, type);
}

std::optional<std::string> Assets::getPath(const std::string& id) {
    auto found = resolve(id);
    if (!found) return std::nullopt;
    auto path = found->library ? found->library->getPath(found->id) : std::nullopt;
    if (!path) FLX_TRACE("No asset \"{}\"", id);
    return path;
}

std::optional<std::string> Assets::getText(const std::string& id) {
    auto found = resolve(id);
    if (!found) return std::nullopt;
    auto text = found->library ? found->library->getText(found->id) : std::nullopt;
    if (!text) FLX_TRACE("No text asset \"{}\"", id);
    return text;
}

std::optional<std::string> Assets::filePath(const std::string& id) {
    // Absolute paths must be caught before getPath, which would refuse a leading slash and take
    // the "C" of "C:/a.ogg" for a library name.
    if (std::filesystem::path(id).is_absolute()) return id;
    return getPath(id);
}

std::pair<std::string, std::string> Assets::splitId(const std::string& id) {
    auto colon = id.find(':');
    // An id without a colon belongs to the library "default"; otherwise the first colon splits it,
    // so "ui:img/a.png" gives "ui" and "img/a.png".
    if (colon == std::string::npos) return {"default", id};
    return {id.substr(0, colon), id.substr(colon + 1)};
}

void Assets::reset() { registry() = Registry{}; }

}  // namespace flx
