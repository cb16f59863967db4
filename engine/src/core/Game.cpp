#include "flx/core/Game.hpp"

#include "flx/audio/AudioDevice.hpp"
#include "flx/audio/SoundTray.hpp"
#include "flx/core/G.hpp"
#include "flx/core/State.hpp"
#include "flx/display/WindowOverlay.hpp"
#include "flx/input/ActionDigital.hpp"
#include "flx/platform/MainQueue.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/platform/Window.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

namespace flx {

namespace {

constexpr double UNFOCUSED_FRAME_RATE = 10;

Mouse::CameraView viewOf(const Camera* camera) {
    if (!camera) return {0, 0, double(G::width), double(G::height), 1, {}};
    return {camera->x, camera->y, camera->width, camera->height, camera->zoom, camera->scroll};
}

}  // namespace

Game::Game(const GameConfig& config, Ref<State> initial, std::shared_ptr<Clock> clock,
           std::unique_ptr<AudioDevice> audio)
    : config_(config),
      clock_(clock ? std::move(clock) : std::make_shared<SteadyClock>()),
      inputEvents_(G::keys, G::gamepads, G::mouse),
      fpsCounter_(config.drawFramerate) {
    G::game = this;
    G::width = config.width;
    G::height = config.height;
    G::updateFramerate = config.updateFramerate;
    G::drawFramerate = config.drawFramerate;
    G::fixedTimestep = true;
    G::elapsed = 0;
    startMs_ = lastFrameMs_ = clock_->nowMs();
    limiter_.setCap(config.drawFramerate);
    events_.onQuit = [this] { quit_ = true; };
    events_.onFocus = [this](bool focused) { setFocus(focused); };
    events_.setListener([this](const SDL_Event& event) { inputEvents_.handle(event); });
    ActionDigital::setSources(&G::keys, &G::gamepads);
    G::sound = make<SoundFrontEnd>(make<Mixer>(audio ? std::move(audio) : AudioDevice::openDefault()));
    soundTray_ = std::make_unique<SoundTray>();
    soundTray_->restore();
    overlay_ = std::make_unique<WindowOverlay>();
    G::cameras.reset();
    state_ = std::move(initial);
    state_->create();
}

Game::~Game() {
    if (state_) state_->destroy();
    state_ = nullptr;
    pendingState_ = nullptr;
    G::cameras.list.clear();
    G::cameras.defaults.clear();
    G::camera = nullptr;
    G::timers.clear();
    G::tweens.clear();
    G::sound = nullptr;
    if (G::game == this) G::game = nullptr;
}

void Game::run(Window& window, Renderer& renderer) {
    window_ = &window;
    lastFrameMs_ = clock_->nowMs();
    while (!quit_) {
        double now = clock_->nowMs();
        double frameMs = now - lastFrameMs_;
        lastFrameMs_ = now;
        advance(frameMs);
        if (quit_) break;
        if (focused_) draw(renderer);
        limiter_.wait(*clock_);
    }
    window_ = nullptr;
}

void Game::advance(double frameMs) {
    events_.poll();
    if (quit_ || !focused_) return;
    frameMs = std::isfinite(frameMs) ? std::max(frameMs, 0.0) : 0.0;
    if (G::fixedTimestep) {
        // The cap keeps the accumulator under two steps: at most one step a frame, so below the
        // update rate everything runs slower than real time.
        double stepMs = 1000.0 / G::updateFramerate;
        accumulatorMs_ = std::min(accumulatorMs_ + frameMs, 2 * stepMs - 1);
        while (accumulatorMs_ >= stepMs) {
            accumulatorMs_ -= stepMs;
            step(stepMs / 1000.0);
        }
    } else {
        step(std::min(frameMs / 1000.0, G::maxElapsed));
    }
}

// The order is fixed: a pending switch, then input, sounds (the volume keys first), timers and
// tweens, then the state with its sub-states, then the cameras.
void Game::step(double elapsed) {
    G::elapsed = elapsed;
    if (pendingState_) switchNow();
    MainQueue::drain();
    // The renderer's logical size already maps window coordinates into the game.
    G::keys.update();
    G::gamepads.update();
    G::mouse.update({}, viewOf(G::camera.get()));
    inputEvents_.applyCursor();
    soundTray_->update(elapsed);
    G::sound->update();
    G::timers.update(elapsed);
    G::tweens.update(elapsed);
    state_->tryUpdate(elapsed);
    G::cameras.update(elapsed);
}

void Game::draw(Renderer& renderer) {
    for (auto& camera : G::cameras.list) camera->quads.clear();
    state_->tryDraw();
    renderer.beginFrame(G::width, G::height);
    G::cameras.render(renderer);
    overlay_->draw(renderer, fpsCounter_, *soundTray_);
    renderer.endFrame();
    fpsCounter_.frameDrawn(clock_->nowMs());
}

void Game::requestSwitch(Ref<State> next) {
    if (!next || pendingState_ || !state_->switchTo(next)) return;
    pendingState_ = std::move(next);
}

void Game::requestReset() {
    Ref<State> fresh = state_->makeFresh();
    if (!fresh) {
        FLX_TRACE("this state cannot be reset: it makes no fresh instance");
        return;
    }
    requestSwitch(std::move(fresh));
}

// Everything the old state started ends before it is destroyed, so nothing outlives it.
void Game::switchNow() {
    Ref<State> next = std::move(pendingState_);
    pendingState_ = nullptr;
    G::cameras.reset();
    resetInput();
    G::sound->destroySounds();
    G::timers.clear();
    G::tweens.clear();
    state_->destroy();
    state_ = std::move(next);
    // The images the new screen shares with the old are kept, not decoded again; the others
    // and their textures are let go before the new screen's own start decoding.
    GraphicsCache::HoldDecodes hold;
    state_->create();
    GraphicsCache::clearUnused();
}

void Game::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) {
        resetInput();
        G::sound->pause();
        setFrameRateCap(UNFOCUSED_FRAME_RATE);
        return;
    }
    setFrameRateCap(config_.drawFramerate);
    G::sound->resume();
    // No burst of time for the frames spent away.
    accumulatorMs_ = 0;
    lastFrameMs_ = clock_->nowMs();
}

void Game::resetInput() {
    G::keys.reset();
    G::gamepads.reset();
    G::mouse.reset();
}

double Game::ticks() const { return std::floor(clock_->nowMs() - startMs_); }

void Game::setFullscreen(bool on) {
    fullscreen_ = on;
    if (window_) window_->setFullscreen(on);
}

}  // namespace flx
