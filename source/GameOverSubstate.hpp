#pragma once

#include "MusicBeatSubstate.hpp"

// Stands in for the screen until it is built: shows its name.
class GameOverSubstate : public MusicBeatSubstate {
public:
    GameOverSubstate(double x, double y);

    void create() override;
};
