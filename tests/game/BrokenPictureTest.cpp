#include "PlaySelection.hpp"
#include "PngCases.hpp"
#include "ScreenDriver.hpp"
#include "StartedGame.hpp"
#include "Watchdog.hpp"

#include "MainMenuState.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/core/TransitionableState.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The build's assets with one file of our own in place of one of theirs: everything else is a
// link to the build's file.
class ReplacedAsset {
public:
    explicit ReplacedAsset(const fs::path& path)
        : root_(fs::temp_directory_path() / ("morv-replaced-" + std::to_string(getpid()))), path_(path) {
        fs::remove_all(root_);
        mirror(MORV_BUILD_ROOT, root_, path.begin(), path.end());
    }
    ~ReplacedAsset() { fs::remove_all(root_); }
    ReplacedAsset(const ReplacedAsset&) = delete;
    ReplacedAsset& operator=(const ReplacedAsset&) = delete;

    std::string root() const { return root_.string() + "/"; }
    std::string file() const { return (root_ / path_).string(); }
    void write(const testsupport::Bytes& bytes) const {
        std::ofstream(file(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }

private:
    // Down the path, each folder made anew with links to all it holds beside the path.
    static void mirror(const fs::path& from, const fs::path& to, fs::path::iterator part, fs::path::iterator end) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            if (name != *part) {
                fs::create_symlink(entry.path(), to / name);
            } else if (std::next(part) != end) {
                mirror(entry.path(), to / name, std::next(part), end);
            }
        }
    }

    fs::path root_;
    fs::path path_;
};

}  // namespace

// Whatever stands in for the default stage's backdrop, the stage is entered, drawn and left, and a
// picture nothing can read costs no more than the small placeholder.
TEST(BrokenPicture, InPlaceOfTheBackdropCostsNothingButItsAbsence) {
    const ReplacedAsset backdrop("assets/shared/images/stageback.png");
    flx::TransitionableState::defaultTransIn = nullptr;
    flx::TransitionableState::defaultTransOut = nullptr;
    testsupport::StartedGame game({.config = {{"rootPath", backdrop.root()}}});
    constexpr std::size_t placeholderPixels =
        std::size_t(flx::GraphicsCache::PLACEHOLDER_SIZE) * flx::GraphicsCache::PLACEHOLDER_SIZE;
    for (const auto& c : testsupport::pngCases()) {
        SCOPED_TRACE(c.name);
        backdrop.write(c.png);
        const testsupport::Watchdog watchdog(std::chrono::seconds(120), "the stage with a backdrop of " + c.name);
        testsupport::ScreenDriver::select("Bopeebo");
        game.enter(flx::make<PlayState>());
        {
            // Read before the frame is drawn: the texture made then takes the pixels.
            const auto shown = flx::GraphicsCache::get(Paths::image("stageback"));
            ASSERT_EQ(shown->key(), backdrop.file());
            if (c.shows) {
                EXPECT_NE(shown->pixel(0, 0), flx::Color::MAGENTA);
            } else {
                EXPECT_EQ(shown->pixel(0, 0), flx::Color::MAGENTA);
                EXPECT_LE(shown->pixels().size(), placeholderPixels);
            }
        }
        game.harness->capture();
        game.enter(flx::make<MainMenuState>());
        // As the next switch would: the menu is made while the stage still holds its images.
        flx::GraphicsCache::clearUnused();
    }
    testsupport::resetPlaySelection();
}
