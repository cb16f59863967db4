#pragma once

#include "MusicBeatState.hpp"

// The first screen. Its creation finishes the start-up: the replay folder, the base creation,
// the game's save slot.
class TitleState : public MusicBeatState {
public:
    void create() override;
};
