#include "LoadReplayState.hpp"

#include "flx/text/Text.hpp"

void LoadReplayState::create() {
    MusicBeatState::create();
    add(flx::make<flx::Text>(20, 20, 0, "LoadReplayState", 32));
}
