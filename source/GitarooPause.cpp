#include "GitarooPause.hpp"

#include "flx/text/Text.hpp"

void GitarooPause::create() {
    MusicBeatState::create();
    add(flx::make<flx::Text>(20, 20, 0, "GitarooPause", 32));
}
