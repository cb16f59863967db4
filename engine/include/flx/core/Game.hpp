#pragma once

#include "flx/core/Clock.hpp"
#include "flx/core/FrameLimiter.hpp"
#include "flx/core/Ref.hpp"
#include "flx/platform/EventPump.hpp"
#include "flx/platform/FpsCounter.hpp"
#include "flx/platform/InputEvents.hpp"

#include <memory>

namespace flx {

class AudioDevice;
class Renderer;
class SoundTray;
class State;
class WindowOverlay;
class Window;

struct GameConfig {
    int width = 1280;
    int height = 720;
    int updateFramerate = 120;
    int drawFramerate = 120;
};

// Owns the frame loop: timestep, focus handling, the order of one step, the draw pass and the
// state switches. Only one game exists at a time; it publishes itself as G::game.
class Game {
public:
    // Creates the first state at once, before the first frame. A null clock uses SteadyClock;
    // a null audio device opens the system's, or a silent one when there is none.
    Game(const GameConfig& config, Ref<State> initial, std::shared_ptr<Clock> clock = nullptr,
         std::unique_ptr<AudioDevice> audio = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs frames on the window until it is asked to close.
    void run(Window& window, Renderer& renderer);

    // One frame without drawing: events, then the steps its frame time allows.
    void advance(double frameMs);
    // One step of the given length, in the fixed order of the loop.
    void step(double elapsed);
    void draw(Renderer& renderer);

    void requestSwitch(Ref<State> next);
    void requestReset();
    bool switchPending() const { return pendingState_ != nullptr; }
    const Ref<State>& state() const { return state_; }

    void setFocus(bool focused);
    bool focused() const { return focused_; }

    // The stage frame rate: how often frames run.
    void setFrameRateCap(double framesPerSecond) { limiter_.setCap(framesPerSecond); }
    double frameRateCap() const { return limiter_.cap(); }

    // Whole milliseconds since the game was created.
    double ticks() const;
    Clock& clock() { return *clock_; }
    EventPump& events() { return events_; }
    bool quitRequested() const { return quit_; }

    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }

    FpsCounter& fpsCounter() { return fpsCounter_; }
    SoundTray& soundTray() { return *soundTray_; }
    const WindowOverlay& windowOverlay() const { return *overlay_; }

private:
    void switchNow();
    void resetInput();

    GameConfig config_;
    std::shared_ptr<Clock> clock_;
    double startMs_ = 0;
    double lastFrameMs_ = 0;
    FrameLimiter limiter_;
    EventPump events_;
    InputEvents inputEvents_;
    FpsCounter fpsCounter_;
    std::unique_ptr<SoundTray> soundTray_;
    std::unique_ptr<WindowOverlay> overlay_;
    Window* window_ = nullptr;

    Ref<State> state_;
    Ref<State> pendingState_;
    double accumulatorMs_ = 0;
    bool focused_ = true;
    bool quit_ = false;
    bool fullscreen_ = false;
};

}  // namespace flx
