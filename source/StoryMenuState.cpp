#include "StoryMenuState.hpp"

#include "flx/text/Text.hpp"

void StoryMenuState::create() {
    MusicBeatState::create();
    add(flx::make<flx::Text>(20, 20, 0, "StoryMenuState", 32));
}
