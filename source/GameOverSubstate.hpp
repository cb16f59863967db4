#pragma once

#include "Boyfriend.hpp"
#include "MusicBeatSubstate.hpp"

#include "flx/core/Object.hpp"

#include <string>

// The screen after the player's health runs out: the player's character alone, dying, then the
// game-over tune until the player retries the song or leaves for the menu.
class GameOverSubstate : public MusicBeatSubstate {
public:
    // Where the dying character stands: the player character's screen position.
    GameOverSubstate(double x, double y);

    flx::Ref<Boyfriend> bf;
    flx::Ref<flx::Object> camFollow;
    // Appended to the keys of the sounds and tunes.
    std::string stageSuffix;
    bool isEnding = false;

    void update(double elapsed) override;

    // The retry, once.
    void endBullshit();
};
