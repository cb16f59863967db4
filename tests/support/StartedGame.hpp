#pragma once

#include "Launcher.hpp"
#include "Main.hpp"
#include "ManifestResources.hpp"
#include "PlaySelection.hpp"
#include "PlayerSettings.hpp"
#include "TitleState.hpp"

#include "flx/anim/AtlasFrames.hpp"
#include "flx/assets/Assets.hpp"
#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/platform/EventPump.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/save/Save.hpp"
#include "flx/testing/Harness.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace testsupport {

struct StartOptions {
    nlohmann::json config = {{"rootPath", MORV_BUILD_ROOT "/"}};
    // What the game's save slot holds on disk before the start.
    nlohmann::json saved = nlohmann::json::object();
    // A file named "assets" in the working folder, where the replay folder would go.
    bool replayFolderBlocked = false;
};

// The game started as the program starts it, on the headless harness: the generated asset
// libraries of the build, the preloader, the root object, the title screen. The working folder
// and the save slots are throwaway folders, and the engine's own slot starts empty. The game ends
// as the program ends, so no presence thread outlives it.
class StartedGame {
public:
    explicit StartedGame(const StartOptions& options = {})
        : root_(std::filesystem::temp_directory_path() / ("morv-game-" + std::to_string(getpid()))),
          previousFolder_(std::filesystem::current_path()),
          config_(options.config) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "save" / "marlowick");
        std::filesystem::create_directories(workFolder());
        flx::FileSystem::writeText((root_ / "save" / "marlowick" / "zintra.json").string(), options.saved.dump());
        if (options.replayFolderBlocked) flx::FileSystem::writeText((workFolder() / "assets").string(), "");
        std::filesystem::current_path(workFolder());
        flx::Save::setDataFolder((root_ / "save").string());
        start();
    }

    ~StartedGame() {
        end();
        flx::Save::setDataFolder("");
        std::filesystem::current_path(previousFolder_);
        std::filesystem::remove_all(root_);
    }

    // Ends the run and starts the next one on what it left on disk.
    void restart() {
        end();
        start();
    }

    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    // Switches to the state and runs the frame that creates it and gives it its first update.
    template <typename T>
    T& enter(flx::Ref<T> state) {
        flx::G::switchState(state);
        harness->frame();
        return *state;
    }

    std::filesystem::path workFolder() const { return root_ / "work"; }

    static inline int stageWidth = 1280;
    static inline int stageHeight = 720;

    std::unique_ptr<flx::testing::Harness> harness;
    std::unique_ptr<Main> main;

private:
    void start() {
        flx::Save::forgetSlots();
        flx::G::save = flx::Save();
        flx::Assets::reset();
        ManifestResources::init(&config_);
        // The loading screen pumps events between libraries, as the launcher's does: what SDL
        // announced before the game began is gone by the time the game starts.
        flx::EventPump events;
        Launcher::preload([&events](int, int) { events.poll(); });
        main = Launcher::start(stageWidth, stageHeight,
                               [this](const flx::GameConfig& gameConfig, flx::Ref<flx::State> initial) -> flx::Game& {
                                   harness = std::make_unique<flx::testing::Harness>(std::move(initial), gameConfig);
                                   return harness->game();
                               });
    }

    // What the next run would find fresh in a new process.
    void end() {
        Launcher::stop(std::move(main));
        harness.reset();
        PlayerSettings::reset();
        // The first title screen of a run plays the intro and sets up the default transitions.
        TitleState::initialized = false;
        flx::TransitionableState::defaultTransIn = nullptr;
        flx::TransitionableState::defaultTransOut = nullptr;
        flx::TransitionableState::skipNextTransIn = false;
        flx::TransitionableState::skipNextTransOut = false;
        flx::G::save = flx::Save();
        // What a menu or a play chose is gone with the run.
        resetPlaySelection();
        flx::AtlasFrames::clearCache();
        flx::GraphicsCache::clear();
        flx::Assets::reset();
        flx::Save::forgetSlots();
    }

    std::filesystem::path root_;
    std::filesystem::path previousFolder_;
    nlohmann::json config_;
};

}  // namespace testsupport
