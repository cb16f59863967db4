#include "Main.hpp"

#include "TitleState.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FpsCounter.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <stdexcept>

namespace {

Main* running = nullptr;

flx::Ref<flx::State> titleScreen() { return flx::make<TitleState>(); }

}  // namespace

Main::Main(int stageWidth, int stageHeight, GameFactory makeGame)
    : initialState(titleScreen),
      stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      makeGame_(std::move(makeGame)) {
    running = this;
}

Main::~Main() {
    ownedGame_.reset();
    if (running == this) running = nullptr;
}

Main& Main::current() {
    if (!running) throw std::logic_error("Invalid Cast: no Main is running");
    return *running;
}

Main::GameSize Main::fit(int stageWidth, int stageHeight, int gameWidth, int gameHeight) {
    double ratioX = flx::Haxe::div(stageWidth, gameWidth);
    double ratioY = flx::Haxe::div(stageHeight, gameHeight);
    double zoom = ratioX < ratioY ? ratioX : ratioY;
    return {zoom, flx::Haxe::ceil(stageWidth / zoom), flx::Haxe::ceil(stageHeight / zoom)};
}

void Main::setupGame() {
    if (zoom == -1) {
        GameSize size = fit(stageWidth_, stageHeight_, gameWidth, gameHeight);
        zoom = size.zoom;
        gameWidth = size.width;
        gameHeight = size.height;
    }
    initialState = titleScreen;
    FLX_TRACE("game {} x {} at zoom {}", gameWidth, gameHeight, flx::Haxe::string(zoom));

    // The renderer letterboxes the logical game into the window, so the zoom needs no passing on,
    // and there is no splash screen to skip.
    flx::GameConfig config{gameWidth, gameHeight, framerate, framerate};
    if (makeGame_) {
        game = &makeGame_(config, initialState());
    } else {
        ownedGame_ = std::make_unique<flx::Game>(config, initialState());
        game = ownedGame_.get();
    }
    if (startFullscreen) game->setFullscreen(true);

    fpsCounter = &game->fpsCounter();
    fpsCounter->x = 10;
    fpsCounter->y = 3;
    fpsCounter->color = flx::Color::WHITE;
    fpsCounter->visible = flx::G::save.getBool("fps").value_or(false);
}

void Main::toggleFPS(bool fpsEnabled) { flx::G::game->fpsCounter().visible = fpsEnabled; }

void Main::changeFPSColor(flx::Color color) {
    flx::G::game->fpsCounter().color = flx::Color(0xFF000000 | (color.argb & 0xFFFFFF));
}

// The stage is the game's: while the first state is created, the game already runs but this
// object does not hold it yet.
void Main::setFPSCap(double cap) { flx::G::game->setFrameRateCap(cap); }

double Main::getFPSCap() const { return flx::G::game->frameRateCap(); }

double Main::getFPS() const { return flx::G::game->fpsCounter().currentFps(); }
