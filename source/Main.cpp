#include "flx/core/G.hpp"
#include "flx/core/Game.hpp"
#include "flx/core/State.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/platform/Fatal.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/platform/Window.hpp"
#include "flx/render/SdlRenderer.hpp"

#include <cmath>

namespace {

// Stands in for the title screen until the game's screens exist: a box that swings.
class PlaceholderState : public flx::State {
public:
    void create() override {
        box_ = flx::make<flx::Sprite>();
        box_->makeGraphic(120, 120, 0xFF33AAFF);
        box_->screenCenter();
        add(box_);
    }

    void update(double elapsed) override {
        State::update(elapsed);
        time_ += elapsed;
        box_->x = (flx::G::width - box_->width) / 2 + std::sin(time_ * 2) * 300;
    }

private:
    flx::Ref<flx::Sprite> box_;
    double time_ = 0;
};

}  // namespace

int main() {
    return flx::Fatal::guard([] {
        FLX_TRACE("morvmod starting");
        flx::Window window("Zintra Morv Mod", 1280, 720);
        flx::SdlRenderer renderer(window);
        flx::G::save.bindEngineSlot("marlowick");
        flx::Game game(flx::GameConfig{}, flx::make<PlaceholderState>());
        game.run(window, renderer);
        flx::Save::flushAll();
        return 0;
    });
}
