#include "ChartingState.hpp"

#include "flx/text/Text.hpp"

void ChartingState::create() {
    MusicBeatState::create();
    add(flx::make<flx::Text>(20, 20, 0, "ChartingState", 32));
}
