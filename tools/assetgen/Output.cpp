/*
 * Writes generated bytes to files under the root and keeps a ledger from which the library
 * manifests are built. The public write methods all end in record(), which claims the path under
 * the mutex and writes the file outside it, so jobs can write in parallel. finish() belongs after
 * the last write: for each library it reads the old manifest, deletes the files this run no longer
 * made, and then replaces the manifest from the ledger.
 */
#include "Output.hpp"

#include "Atlas.hpp"
#include "Canvas.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace assetgen {

namespace fs = std::filesystem;

const char* typeName(AssetType type) {
    switch (type) {
    case AssetType::Image: return "IMAGE";
    case AssetType::Text: return "TEXT";
    case AssetType::Sound: return "SOUND";
    case AssetType::Music: return "MUSIC";
    case AssetType::Font: return "FONT";
    case AssetType::Binary: return "BINARY";
    }
    return "BINARY";
}

const std::vector<std::string>& libraries() {
    static const std::vector<std::string> names{"songs", "shared", "tutorial", "week1", "week2", "week3",
                                                "week4", "week5", "week6", "week8", "default"};
    return names;
}

std::string libraryFolder(const std::string& library) {
    return library == "default" ? "assets/" : "assets/" + library + "/";
}

Output::Output(fs::path root) : root_(std::move(root)) {}

void Output::record(const std::string& library, const std::string& path, const std::vector<std::uint8_t>& bytes,
                    AssetType type) {
    // finish() walks only libraries(), so an entry for another name would appear in no manifest;
    // it is refused before anything is stored.
    if (std::find(libraries().begin(), libraries().end(), library) == libraries().end())
        throw std::logic_error("unknown library " + library);
    {
        // The path is claimed before the file is opened. If two jobs name the same path, the
        // second throws without touching the first one's file.
        std::lock_guard lock(mutex_);
        if (!paths_.insert(path).second)
            throw std::logic_error("file written twice: " + path);
        entries_.push_back({library, path, type});
        fs::create_directories((root_ / path).parent_path());
    }
    // No lock is needed here, since the claim above leaves one writer per path.
    std::ofstream out(root_ / path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + (root_ / path).string());
}

void Output::write(const std::string& library, const std::string& file, const std::vector<std::uint8_t>& bytes,
                   AssetType type) {
    record(library, libraryFolder(library) + file, bytes, type);
}

void Output::text(const std::string& library, const std::string& file, const std::string& content) {
    write(library, file, std::vector<std::uint8_t>(content.begin(), content.end()), AssetType::Text);
}

void Output::image(const std::string& library, const std::string& key, const Canvas& canvas) {
    write(library, "images/" + key + ".png", canvas.png(), AssetType::Image);
}

void Output::sparrow(const std::string& library, const std::string& key, Atlas& atlas) {
    // Packing has to come first, because sheet() dereferences an optional that is empty until a
    // sheet exists.
    atlas.pack(true);
    write(library, "images/" + key + ".png", atlas.sheet().png(), AssetType::Image);
    // The descriptor names its image without a folder, as both files sit side by side: key
    // "ui/notes" gives "notes.png".
    text(library, "images/" + key + ".xml", atlas.sparrowXml(fs::path(key).filename().string() + ".png"));
}

void Output::packer(const std::string& library, const std::string& key, Atlas& atlas) {
    atlas.pack(false);
    write(library, "images/" + key + ".png", atlas.sheet().png(), AssetType::Image);
    text(library, "images/" + key + ".txt", atlas.packerText());
}

void Output::engineFile(const std::string& path, const std::vector<std::uint8_t>& bytes, AssetType type) {
    record("default", path, bytes, type);
}

void Output::removeStale(const std::string& path) const {
    const fs::path relative(path);
    // The path comes from a manifest on disk, so it is checked before deletion. "songs/a.ogg"
    // fails the first-component test; "assets/../a.ogg" passes that one but is stopped by the
    // search for "..".
    if (paths_.count(path) || relative.is_absolute() || *relative.begin() != "assets" ||
        std::find(relative.begin(), relative.end(), "..") != relative.end())
        return;
    // The error code keeps a file that cannot be removed from ending the run.
    std::error_code ignored;
    fs::remove(root_ / relative, ignored);
}

void Output::finish() {
    std::lock_guard lock(mutex_);
    // Jobs finish in varying order; sorting by path makes the same set of files give the same
    // manifests.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });

    fs::create_directories(root_ / "manifest");
    for (const std::string& library : libraries()) {
        const fs::path manifest = root_ / "manifest" / (library + ".json");
        // On a first run there is no manifest to open, and the cleanup is skipped.
        if (std::ifstream old{manifest}) {
            // With exceptions turned off, malformed JSON gives a discarded value, which fails
            // is_object() and counts as no earlier list.
            const nlohmann::json previous = nlohmann::json::parse(old, nullptr, false);
            if (previous.is_object() && previous.contains("assets") && previous["assets"].is_array())
                for (const auto& asset : previous["assets"])
                    if (asset.is_object() && asset.contains("path") && asset["path"].is_string())
                        removeStale(asset["path"].get<std::string>());
        }
        nlohmann::json assets = nlohmann::json::array();
        for (const Entry& e : entries_)
            if (e.library == library)
                assets.push_back({{"id", e.path}, {"path", e.path}, {"type", typeName(e.type)}});
        const nlohmann::json doc{{"name", library}, {"assets", std::move(assets)}};
        // Opening truncates the old manifest, so its list must have been read by now.
        std::ofstream out(manifest, std::ios::trunc);
        out << doc.dump(1) << '\n';
        if (!out)
            throw std::runtime_error("cannot write " + manifest.string());
    }
}

} // namespace assetgen
