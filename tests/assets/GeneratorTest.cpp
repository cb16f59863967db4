/*
 * Checks the generator's output in two ways: the manifests and the files under assets/ must agree
 * in both directions, and a second run into a temporary folder must give the same bytes. Both
 * tests walk LIBRARIES and take the tree behind built() as the reference.
 */
#include "GeneratedAssets.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <set>

namespace fs = std::filesystem;

namespace {

const GeneratedAssets& built() {
    static const GeneratedAssets assets{MORV_BUILD_ROOT};
    return assets;
}

// Only .ogg depends on the folder: "assets/shared/music/a.ogg" is MUSIC, the same name under
// "sounds" is SOUND. Extensions are compared with their case, so ".PNG" would count as BINARY.
std::string expectedType(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    if (ext == ".png")
        return "IMAGE";
    if (ext == ".xml" || ext == ".txt" || ext == ".json")
        return "TEXT";
    if (ext == ".ttf" || ext == ".otf")
        return "FONT";
    if (ext == ".ogg")
        return path.find("/music/") != std::string::npos ? "MUSIC" : "SOUND";
    return "BINARY";
}

} // namespace

TEST(Generator, ManifestsListExactlyTheFilesWrittenWithTheirTypes) {
    std::set<std::string> listed;
    for (const std::string& library : LIBRARIES) {
        // Fatal, because at() below throws for a library that is absent.
        ASSERT_TRUE(built().manifests().count(library)) << "manifest/" << library << ".json";
        const std::string folder = library == "default" ? "assets/" : "assets/" + library + "/";
        for (const ManifestEntry& e : built().manifests().at(library)) {
            EXPECT_EQ(e.id, e.path);
            EXPECT_TRUE(fs::is_regular_file(built().root() / e.path)) << e.path;
            EXPECT_EQ(e.type, expectedType(e.path)) << e.path;
            // The set spans the libraries, so a path listed by two of them fails just like one
            // listed twice in the same manifest.
            EXPECT_TRUE(listed.insert(e.path).second) << e.path << " listed twice";
            // The default library has no folder of its own below assets/, so there is no narrower
            // prefix to hold it to.
            if (library != "default") {
                EXPECT_EQ(e.path.rfind(folder, 0), 0u) << e.path << " outside " << folder;
            }
        }
    }
    // The game keeps its replays in assets/replays: no manifest lists them.
    for (const auto& file : fs::recursive_directory_iterator(built().root() / "assets")) {
        // Relative to the root and with forward slashes, the form in which the manifests give
        // their paths.
        const std::string path = fs::relative(file.path(), built().root()).generic_string();
        if (path.rfind("assets/replays", 0) == 0) continue;
        if (file.is_regular_file()) {
            EXPECT_TRUE(listed.count(path)) << path << " is in no manifest";
        }
    }
}

TEST(Generator, SecondRunWritesTheSameBytes) {
    // The process id keeps runs at the same time apart. A folder left under that name is removed
    // first, or its old files could stand in for ones the second run did not write.
    const fs::path again = fs::temp_directory_path() / ("assetgen-again-" + std::to_string(::getpid()));
    fs::remove_all(again);
    const std::string command = std::string("\"") + MORV_BUILD_ROOT + "/tools/assetgen/assetgen\" \"" +
                                again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const GeneratedAssets second{again};
    for (const std::string& library : LIBRARIES) {
        EXPECT_EQ(second.read("manifest/" + library + ".json"), built().read("manifest/" + library + ".json"))
            << library;
        // Comparing inside EXPECT_TRUE keeps the contents out of the message; EXPECT_EQ would
        // print both files.
        for (const ManifestEntry& e : built().manifests().at(library))
            EXPECT_TRUE(second.read(e.path) == built().read(e.path)) << e.path << " differs between runs";
    }
    fs::remove_all(again);
}
