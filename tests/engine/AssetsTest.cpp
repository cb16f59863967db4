/*
 * Tests asset lookup against a small asset tree that is written to a temporary directory for each
 * test. Manifests map ids to files and types, libraries are registered by manifest path and then
 * loaded, and lookups go through the static Assets interface. Because that interface and the trace
 * sink are shared by the whole process, the fixture resets both around each test. Trace lines are
 * collected so that tests can check how often a problem is reported.
 */
#include "flx/assets/Assets.hpp"
#include "flx/assets/Preloader.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using flx::Assets;
using flx::AssetType;

// Owns the temporary tree and the captured trace lines. Setup only registers the library paths;
// loading is left to the tests.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's files.
        root = fs::temp_directory_path() /
               ("flx-assets-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(root);
        fs::create_directories(root / "manifest");
        // Must come before the root and library paths are set, so that the test starts from no
        // earlier state.
        Assets::reset();
        Assets::setRootPath(root.string());
        flx::Trace::setSink([this](const std::string& line) { traces.push_back(line); });

        write("assets/data/intro.txt", "hello\nworld");
        write("assets/shared/images/x.png", "png");
        write("assets/songs/bopeebo/Inst.ogg", "ogg");
        write("manifest/default.json", R"({"name": "default", "assets": [
            {"id": "assets/data/intro.txt", "path": "assets/data/intro.txt", "type": "TEXT"}]})");
        write("manifest/shared.json", R"({"name": "shared", "assets": [
            {"id": "assets/shared/images/x.png", "path": "assets/shared/images/x.png", "type": "IMAGE"}]})");
        write("manifest/songs.json", R"({"name": "songs", "assets": [
            {"id": "assets/songs/bopeebo/Inst.ogg", "path": "assets/songs/bopeebo/Inst.ogg", "type": "MUSIC"}]})");
        // week1 gets a path although no manifest is written for it, which sets up the missing file
        // case.
        for (const char* name : {"default", "shared", "songs", "week1"})
            Assets::setLibraryPath(name, (root / "manifest" / (std::string(name) + ".json")).string());
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is replaced before the fixture is
        // destroyed.
        flx::Trace::setSink({});
        Assets::reset();
        fs::remove_all(root);
    }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        flx::FileSystem::writeText((root / path).string(), text);
    }

    fs::path root;
    std::vector<std::string> traces;
};

TEST_F(AssetsTest, PreloadedLookupsByIdAndType) {
    flx::Preloader preloader({"songs", "shared", "week1", "default"});
    std::vector<std::pair<int, int>> progress;
    int completions = 0;
    preloader.onProgress = [&](int loaded, int total) { progress.emplace_back(loaded, total); };
    preloader.onComplete = [&] { ++completions; };
    // One update loads one library: false here means three of the four are still to come.
    EXPECT_FALSE(preloader.update());
    EXPECT_EQ(preloader.loaded(), 1);
    preloader.loadAll();
    // Everything is loaded, so this update reports true, and the checks below show that it adds no
    // progress step and no second completion.
    EXPECT_TRUE(preloader.update());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(completions, 1);
    // week1 has a path but no manifest file: registered empty, with a trace line.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("week1"), std::string::npos);
    EXPECT_TRUE(Assets::hasLibrary("week1"));

    struct Case {
        const char* id;
        std::optional<AssetType> type;
        bool exists;
    };
    const std::vector<Case> cases = {
        {"assets/data/intro.txt", AssetType::TEXT, true},
        {"default:assets/data/intro.txt", AssetType::BINARY, true},
        {"assets/data/intro.txt", AssetType::IMAGE, false},
        {"shared:assets/shared/images/x.png", AssetType::IMAGE, true},
        {"shared:assets/shared/images/x.png", std::nullopt, true},
        {"assets/shared/images/x.png", AssetType::IMAGE, false},  // not in default
        {"songs:assets/songs/bopeebo/Inst.ogg", AssetType::SOUND, true},
        {"songs:assets/songs/bopeebo/Inst.ogg", AssetType::MUSIC, true},
        {"songs:assets/songs/bopeebo/Inst.ogg", AssetType::TEXT, false},
        {"week1:assets/week1/images/x.png", AssetType::IMAGE, false},
        {"week0:assets/week0/images/x.png", AssetType::IMAGE, false},  // never registered
    };
    // An id without a prefix is looked up in default. A TEXT asset also answers to BINARY and a
    // MUSIC asset to SOUND, but not to unrelated types; with no type given, presence in the
    // manifest is enough.
    for (const Case& c : cases) EXPECT_EQ(Assets::exists(c.id, c.type), c.exists) << c.id;

    EXPECT_EQ(Assets::getText("assets/data/intro.txt"), "hello\nworld");
    EXPECT_EQ(Assets::getPath("shared:assets/shared/images/x.png"),
              (root / "assets/shared/images/x.png").string());
    // Drops the earlier lines so that the count below covers just the lookup in the unregistered
    // library.
    traces.clear();
    EXPECT_EQ(Assets::getText("week0:assets/week0/data/x.txt"), std::nullopt);
    EXPECT_EQ(traces.size(), 1u);
}

TEST_F(AssetsTest, RefusedIdsAndMalformedManifests) {
    // With default loaded, the real text is available, so the failures below come from the form of
    // the id. The first one would lead to the existing intro.txt if its \"..\" were resolved.
    Assets::loadLibrary("default");
    traces.clear();
    for (const char* id : {"assets/../assets/data/intro.txt", "default:../secret.txt",
                           "/etc/passwd", "default:/etc/passwd", "assets\\..\\x"}) {
        EXPECT_FALSE(Assets::exists(id)) << id;
        EXPECT_EQ(Assets::getText(id), std::nullopt) << id;
    }
    EXPECT_FALSE(traces.empty());

    // Each text breaks one rule. "other library" is well formed but names default while being
    // loaded as bad, and "too deep" opens 5000 nested arrays.
    const std::vector<std::pair<const char*, std::string>> manifests = {
        {"truncated", R"({"name": "bad", "assets": [{"id": "a")"},
        {"no assets", R"({"name": "bad"})"},
        {"unknown type", R"({"name": "bad", "assets": [{"id": "a", "path": "a", "type": "VIDEO"}]})"},
        {"path steps up", R"({"name": "bad", "assets": [{"id": "a", "path": "../a", "type": "TEXT"}]})"},
        {"absolute path", R"({"name": "bad", "assets": [{"id": "a", "path": "/a", "type": "TEXT"}]})"},
        {"other library", R"({"name": "default", "assets": []})"},
        {"too deep", std::string(5000, '[')},
    };
    for (const auto& [name, text] : manifests) {
        // The same file is overwritten on every pass, and the path is set again before the load.
        write("manifest/bad.json", text);
        Assets::setLibraryPath("bad", (root / "manifest/bad.json").string());
        traces.clear();
        EXPECT_FALSE(Assets::loadLibrary("bad")) << name;
        EXPECT_EQ(traces.size(), 1u) << name;
        // A failed load still leaves the library registered, but empty, so later lookups find a
        // library with no assets.
        ASSERT_TRUE(Assets::getLibrary("bad")) << name;
        EXPECT_EQ(Assets::getLibrary("bad")->size(), 0u) << name;
    }
}
