#pragma once

#include "Controls.hpp"

#include "flx/core/State.hpp"

// Base of the overlay screens (pause, game over): the step and beat of the song clock, with a
// beat call on every new fourth step. A tempo change counts only once the song is past it.
class MusicBeatSubstate : public flx::SubState {
public:
    void update(double elapsed) override;

    void stepHit();
    virtual void beatHit();

    void updateCurStep();

    // The first player's controls, looked up at each call.
    const flx::Ref<Controls>& controls() const;

protected:
    double lastBeat = 0;
    double lastStep = 0;
    int curStep = 0;
    int curBeat = 0;
};
