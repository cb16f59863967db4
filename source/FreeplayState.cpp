#include "FreeplayState.hpp"

#include "flx/text/Text.hpp"

void FreeplayState::create() {
    MusicBeatState::create();
    add(flx::make<flx::Text>(20, 20, 0, "FreeplayState", 32));
}
