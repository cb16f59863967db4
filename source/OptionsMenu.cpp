#include "OptionsMenu.hpp"

#include "flx/text/Text.hpp"

void OptionsMenu::create() {
    MusicBeatState::create();
    add(flx::make<flx::Text>(20, 20, 0, "OptionsMenu", 32));
}
