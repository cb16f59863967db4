#include "LoadReplayState.hpp"
#include "StartedGame.hpp"

#include "flx/platform/FileSystem.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A replay write or an editor save killed midway leaves its temporary file; the next start
// removes it, so the replay loader never lists one, and keeps everything else.
TEST(StartupLeftovers, WritesKilledMidwayAreRemovedAtStart) {
    testsupport::StartedGame game;
    const fs::path replays = game.workFolder() / "assets" / "replays";
    const std::vector<fs::path> leftovers{replays / "replay-Bopeebo-time1.vornReplay.unfinished-Ab12Cd",
                                          game.workFolder() / "bopeebo.json.unfinished-x9Y8z7"};
    const std::vector<fs::path> kept{replays / "replay-Bopeebo-time2.vornReplay", game.workFolder() / "bopeebo.json",
                                     game.workFolder() / "notes.unfinished-abc"};
    for (const fs::path& file : leftovers) flx::FileSystem::writeText(file.string(), "{\"song");
    for (const fs::path& file : kept) flx::FileSystem::writeText(file.string(), "{}");

    game.restart();
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    const LoadReplayState& loader = game.enter(flx::make<LoadReplayState>());
    EXPECT_EQ(loader.actualNames, std::vector<std::string>{"replay-Bopeebo-time2.vornReplay"});
}
