#pragma once

#include "flx/core/Game.hpp"
#include "flx/core/Ref.hpp"
#include "flx/util/Color.hpp"

#include <functional>
#include <memory>

namespace flx {
class FpsCounter;
class State;
}  // namespace flx

// The root object: fits the logical game to the stage, creates the game with the title screen
// as its first state, and keeps the frame counter and the stage frame rate that screens change.
// The screens reach the running one through current().
class Main {
public:
    using StateClass = std::function<flx::Ref<flx::State>()>;
    // Makes the game object. The default one creates and keeps an flx::Game; the headless
    // harness hands in its own.
    using GameFactory = std::function<flx::Game&(const flx::GameConfig& config, flx::Ref<flx::State> initial)>;

    struct GameSize {
        double zoom;
        int width;
        int height;
    };

    // The stage is the window, in pixels.
    Main(int stageWidth, int stageHeight, GameFactory makeGame = {});
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Throws when no Main runs: screens cannot work without one.
    static Main& current();

    // The largest zoom at which the logical size fits the stage, and the logical size that
    // then fills the stage.
    static GameSize fit(int stageWidth, int stageHeight, int gameWidth, int gameHeight);

    int gameWidth = 1280;
    int gameHeight = 720;
    StateClass initialState;
    // -1 asks for the fit rule.
    double zoom = -1;
    int framerate = 120;
    bool skipSplash = true;
    bool startFullscreen = false;
    flx::Game* game = nullptr;
    flx::FpsCounter* fpsCounter = nullptr;

    // Creates the game; its first state is created before this returns.
    void setupGame();

    void toggleFPS(bool fpsEnabled);
    // Only the low 24 bits count: the counter is always opaque.
    void changeFPSColor(flx::Color color);
    // The stage frame rate: how often frames run; the step length does not change.
    void setFPSCap(double cap);
    double getFPSCap() const;
    double getFPS() const;

private:
    int stageWidth_;
    int stageHeight_;
    GameFactory makeGame_;
    std::unique_ptr<flx::Game> ownedGame_;
};
