#include "GameOverSubstate.hpp"

#include "flx/text/Text.hpp"

GameOverSubstate::GameOverSubstate(double, double) {}

void GameOverSubstate::create() {
    MusicBeatSubstate::create();
    add(flx::make<flx::Text>(20, 20, 0, "GameOverSubstate", 32));
}
