#include "MainMenuState.hpp"

#include "flx/text/Text.hpp"

void MainMenuState::create() {
    MusicBeatState::create();
    add(flx::make<flx::Text>(20, 20, 0, "MainMenuState", 32));
}
