#pragma once

#include "Controls.hpp"

#include "flx/ui/UIState.hpp"
#include "flx/util/Color.hpp"

#include <array>

// Base of every full screen: turns the song clock into a current step and beat once per update
// and calls the step and beat handlers; keeps the saved frame-rate cap in force and paints the
// frame counter in rainbow colours when the saved setting asks for it.
class MusicBeatState : public flx::UIState {
public:
    MusicBeatState();

    void create() override;
    void update(double elapsed) override;

    // Calls beatHit on every fourth step.
    virtual void stepHit();
    virtual void beatHit();

    void updateBeat();
    void updateCurStep();

    // The first player's controls, looked up at each call.
    const flx::Ref<Controls>& controls() const;

    // The step of the song clock, counted from the last tempo change at or before the song
    // position (strictlyBefore: only changes before it count).
    static int stepAt(double songPosition, bool strictlyBefore);

    // Index of the next rainbow colour; the sequence goes on across screens.
    static int currentColor;

protected:
    double lastBeat = 0;
    double lastStep = 0;
    int curStep = 0;
    int curBeat = 0;
    std::array<flx::Color, 7> array;
    int skippedFrames = 0;
};
