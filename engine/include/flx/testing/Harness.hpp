#pragma once

#include "flx/core/Clock.hpp"
#include "flx/core/Game.hpp"
#include "flx/core/State.hpp"
#include "flx/render/RecordingRenderer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace flx {
class SdlRenderer;
}

namespace flx::testing {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    Color at(int px, int py) const { return pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)]; }
};

// Runs the engine headless: no window, no audio device, a clock moved by hand. Frames only
// update unless a test asks for a picture (rasterising is slow here). Injected input goes
// through SDL's queue and the game's event pump, as real input does.
class Harness {
public:
    explicit Harness(Ref<State> initial, const GameConfig& config = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Game& game() { return *game_; }
    ManualClock& clock() { return *clock_; }
    State& state() { return *game_->state(); }
    template <typename T>
    T* stateAs() {
        return dynamic_cast<T*>(game_->state().get());
    }

    // One frame of that length: events, then the steps the timestep allows. No drawing.
    void frame(double frameMs = 1000.0 / 120);
    void frames(int count, double frameMs = 1000.0 / 120);

    // SDL scancodes, gamepad instance ids and buttons, mouse buttons (1 = left). A repeat is the
    // system's key repeat of a key held down.
    void pressKey(int scancode, bool repeat = false);
    void releaseKey(int scancode);
    void pressButton(int gamepad, int button);
    void releaseButton(int gamepad, int button);
    // As SDL's text input gives it: in events of at most 31 bytes, cut between characters.
    void typeText(const std::string& utf8);
    void moveMouse(int x, int y);
    void pressMouse(int button = 1);
    void releaseMouse(int button = 1);
    // Notches, positive rolled away from the user.
    void scrollWheel(int notches);
    void setFocus(bool focused);

    // Draws the current frame without rasterising.
    const RecordingRenderer& record();
    // Draws and rasterises the current frame.
    Image capture();
    bool savePng(const std::string& path);

private:
    SdlRenderer& software();

    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<Game> game_;
    RecordingRenderer recording_;
    std::unique_ptr<SdlRenderer> software_;
    int mouseX_ = 0;
    int mouseY_ = 0;
};

}  // namespace flx::testing
