#include "CoolUtil.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "Paths.hpp"
#include "PictureFiles.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"
#include "StoryMenuState.hpp"

#include "flx/anim/AtlasFrames.hpp"
#include "flx/assets/Assets.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

PlayState& enterSong(testsupport::StartedGame& game, const std::string& song, int week) {
    PlayState::SONG = std::make_shared<SongData>(
        Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(song), 1), song));
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 1;
    PlayState::storyWeek = week;
    auto play = flx::make<PlayState>();
    game.enter(LoadingState::getNextState(play));
    return *play;
}

// The shared library read from a folder of links to the build's files, but for the files given,
// which hold the bytes given: a player's own pictures put in place of ours.
class ReplacedFiles {
public:
    explicit ReplacedFiles(const std::map<std::string, testsupport::Bytes>& files) {
        const std::filesystem::path root = flx::Assets::rootPath();
        std::filesystem::remove_all(folder_);
        for (const auto& [path, bytes] : files) {
            // Every folder on the way is a real one, holding links to what it holds in the build;
            // the file itself no link, which would write into the build.
            std::filesystem::path within;
            for (const auto& part : std::filesystem::path(path)) {
                std::filesystem::create_directories(folder_ / within);
                for (const auto& entry : std::filesystem::directory_iterator(root / within)) {
                    const auto link = folder_ / within / entry.path().filename();
                    if (!std::filesystem::exists(std::filesystem::symlink_status(link))) {
                        std::filesystem::create_symlink(entry.path(), link);
                    }
                }
                within /= part;
                if (std::filesystem::is_symlink(folder_ / within)) std::filesystem::remove(folder_ / within);
            }
            std::ofstream(folder_ / path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        }
        reload(folder_.string() + "/");
    }

    ~ReplacedFiles() {
        reload(MORV_BUILD_ROOT "/");
        std::filesystem::remove_all(folder_);
    }

    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;

private:
    static void reload(const std::string& root) {
        const std::string previous = flx::Assets::rootPath();
        flx::Assets::setRootPath(root);
        flx::Assets::loadLibrary("shared");
        flx::Assets::setRootPath(previous);
        flx::AtlasFrames::clearCache();
        flx::GraphicsCache::clear();
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("morv-replaced-" + std::to_string(getpid()));
};

std::size_t magentaPixels(const flx::testing::Image& frame) {
    return std::size_t(std::ranges::count(frame.pixels, flx::Color::MAGENTA));
}

}  // namespace

// Every song's first seconds, drawn as a player's screen draws them: whatever the renderer needs
// of a picture it takes when it makes the texture, and the pictures were read ahead.
TEST(StagePictures, NoPictureIsDecodedOnTheMainThreadOnceASongIsEntered) {
    testsupport::StartedGame game;
    const StoryMenuState weeks;
    for (std::size_t week = 0; week < weeks.weekData.size(); ++week) {
        for (const std::string& song : weeks.weekData[week]) {
            SCOPED_TRACE(song);
            enterSong(game, song, int(week));
            const std::uint64_t decoded = flx::GraphicsCache::decodesOnMainThread();
            for (int frame = 0; frame < 180; ++frame) {
                game.harness->frame(FRAME_MS);
                if (frame % 12 == 0) game.harness->capture();
            }
            EXPECT_EQ(flx::GraphicsCache::decodesOnMainThread(), decoded);
        }
    }
}

// A player's own file in place of a pixel stage's backdrop and of its opponent's sheet, both drawn
// huge: what reads shows as the picture would (to the pixel, on entering, where the file keeps
// every bit of it), what does not is the placeholder; nothing crashes.
TEST(StagePictures, ForeignFilesInPlaceOfAStageImageAndACharacterSheet) {
    const std::vector<std::string> replaced{"weeb/animatedEvilSchool", "weeb/spirit_pixel"};
    testsupport::StartedGame game;
    auto framesOfThorns = [&] {
        enterSong(game, "Thorns-Pixel", 7);
        std::vector<flx::testing::Image> frames{game.harness->capture()};
        game.harness->frames(30, FRAME_MS);
        frames.push_back(game.harness->capture());
        return frames;
    };
    std::map<std::string, testsupport::Picture> originals;
    for (const std::string& image : replaced) {
        const std::string path = "assets/shared/images/" + image + ".png";
        const auto graphic = flx::GraphicsCache::pixelsOf(MORV_BUILD_ROOT "/" + path);
        const auto pixels = graphic->pixels();
        originals[path] = {graphic->width(), graphic->height(), {pixels.begin(), pixels.end()}};
    }
    for (const auto& frame : framesOfThorns()) ASSERT_EQ(magentaPixels(frame), 0u);

    for (const testsupport::PictureFileKind& kind : testsupport::pictureFileKinds()) {
        // Our sheets hold more colours than a palette.
        if (kind.file == testsupport::PictureFile::PngPalette) continue;
        SCOPED_TRACE(kind.name);
        const bool keepsEveryBit = kind.alpha && !kind.grey && kind.slack == 0;
        // What earlier tests left can move the play a little: ours drawn just before.
        const auto ours = keepsEveryBit ? framesOfThorns() : std::vector<flx::testing::Image>{};
        std::map<std::string, testsupport::Bytes> files;
        for (const auto& [path, picture] : originals) files[path] = testsupport::pictureFile(picture, kind.file);
        ReplacedFiles inPlace(files);
        const auto frames = framesOfThorns();
        for (const std::string& image : replaced) {
            EXPECT_EQ(flx::GraphicsCache::get(Paths::image(image))->placeholder, !kind.readable) << image;
        }
        if (!kind.readable) continue;
        for (const auto& frame : frames) EXPECT_EQ(magentaPixels(frame), 0u);
        if (keepsEveryBit) {
            EXPECT_TRUE(frames[0].pixels == ours[0].pixels);
        }
    }
}
