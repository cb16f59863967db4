#pragma once

#include "MusicBeatSubstate.hpp"

// Stands in for the screen until it is built: shows its name.
class PauseSubState : public MusicBeatSubstate {
public:
    PauseSubState(double x, double y);

    void create() override;
};
