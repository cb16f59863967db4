#include "PauseSubState.hpp"

#include "flx/text/Text.hpp"

PauseSubState::PauseSubState(double, double) {}

void PauseSubState::create() {
    MusicBeatSubstate::create();
    add(flx::make<flx::Text>(20, 20, 0, "PauseSubState", 32));
}
