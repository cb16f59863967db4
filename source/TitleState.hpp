#pragma once

#include "MusicBeatState.hpp"

// The first screen. Its creation finishes the start-up: the replay folder, the player slots,
// the base creation, the game's save slot with its defaults, the best scores.
class TitleState : public MusicBeatState {
public:
    void create() override;

private:
    static inline bool presenceStarted = false;
};
