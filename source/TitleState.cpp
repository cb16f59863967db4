#include "TitleState.hpp"

#include "Discord.hpp"
#include "Highscore.hpp"
#include "Main.hpp"
#include "PlayerSettings.hpp"
#include "VornEngineData.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"

#include <exception>

void TitleState::create() {
    std::string replays = flx::FileSystem::workingDirectory() + "assets/replays";
    if (!flx::FileSystem::exists(replays)) {
        // Without the folder only saving replays fails; the game itself goes on.
        try {
            flx::FileSystem::createDirectory(replays);
        } catch (const std::exception& error) {
            FLX_TRACE("{}", error.what());
        }
    }
    PlayerSettings::init();
    if (!presenceStarted) {
        // Once per run; the launcher shuts it down when the game ends.
        DiscordClient::initialize();
        presenceStarted = true;
    }

    MusicBeatState::create();

    flx::G::save.bind("zintra", "marlowick");
    VornEngineData::initSave([](double cap) { Main::current().setFPSCap(cap); });
    Highscore::load();
}
