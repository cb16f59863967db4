#pragma once

#include "MusicBeatState.hpp"

// Stands in for the screen until it is built: shows its name.
class OptionsMenu : public MusicBeatState {
public:
    void create() override;
};
