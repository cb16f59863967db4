/*
 * Builds asset libraries on disk and loads them through flx::Assets, so a test can work with files
 * it made up itself. The constructor does the work and the destructor undoes it. flx::Assets is
 * shared by the whole process, and a second fixture resets it, so keep one alive at a time.
 */
#pragma once

#include "flx/assets/Assets.hpp"
#include "flx/platform/FileSystem.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

namespace testsupport {

// A throwaway set of asset libraries: files written under a temporary root, each library's
// manifest listing them, every library registered and loaded. Paths are relative to the
// root, as the generator writes them ("assets/shared/images/x.png").
class AssetFixture {
public:
    struct File {
        std::string path;
        std::string type;
        std::string content;
    };

    explicit AssetFixture(const std::map<std::string, std::vector<File>>& libraries) {
        // The process id keeps parallel test runs apart, the counter the fixtures within one
        // process.
        root_ = std::filesystem::temp_directory_path() /
                ("morv-assets-" + std::to_string(getpid()) + "-" + std::to_string(counter()++));
        // Process ids come round again, so a folder left by an earlier run is cleared first.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "manifest");
        flx::Assets::reset();
        flx::Assets::setRootPath(root_.string() + "/");
        for (const auto& [library, files] : libraries) {
            nlohmann::json assets = nlohmann::json::array();
            for (const File& file : files) {
                write(file.path, file.content);
                assets.push_back({{"id", file.path}, {"path", file.path}, {"type", file.type}});
            }
            std::string manifest = (root_ / "manifest" / (library + ".json")).string();
            flx::FileSystem::writeText(manifest, nlohmann::json{{"name", library}, {"assets", assets}}.dump());
            flx::Assets::setLibraryPath(library, manifest);
            // Loading comes last, once the listed files and the manifest are on disk and the
            // library's path is set.
            flx::Assets::loadLibrary(library);
        }
    }

    ~AssetFixture() {
        flx::Assets::reset();
        std::filesystem::remove_all(root_);
    }

    // A copy's destructor would delete the folder that the other object still uses.
    AssetFixture(const AssetFixture&) = delete;
    AssetFixture& operator=(const AssetFixture&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    static int& counter() {
        static int value = 0;
        return value;
    }

    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        flx::FileSystem::writeText((root_ / path).string(), text);
    }

    std::filesystem::path root_;
};

}  // namespace testsupport
