#pragma once

#include "MusicBeatState.hpp"

#include "flx/display/Sprite.hpp"

// The rare stand-in for the pause menu: a full screen that leaves the song, with a dancing
// figure and two buttons, replay and cancel.
class GitarooPause : public MusicBeatState {
public:
    flx::Ref<flx::Sprite> replayButton;
    flx::Ref<flx::Sprite> cancelButton;
    bool replaySelect = false;

    void update(double elapsed) override;
    void create() override;

    // Selects the other button.
    void changeThing();
};
