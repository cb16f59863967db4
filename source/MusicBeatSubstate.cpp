/*
 * Renews step and beat from the song clock before the base update runs, so beatHit sees both up to
 * date.
 */
#include "MusicBeatSubstate.hpp"

#include "Conductor.hpp"
#include "PlayerSettings.hpp"
#include "MusicBeatState.hpp"

#include "flx/util/Haxe.hpp"

void MusicBeatSubstate::update(double elapsed) {
    int oldStep = curStep;
    updateCurStep();
    curBeat = flx::Haxe::floor(curStep / 4.0);
    // The step has to differ from the last update's, so a step lasting several frames gives one
    // beat.
    if (curStep != oldStep && curStep > 0 && curStep % 4 == 0) beatHit();
    SubState::update(elapsed);
}

void MusicBeatSubstate::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatSubstate::beatHit() {}

void MusicBeatSubstate::updateCurStep() { curStep = MusicBeatState::stepAt(Conductor::songPosition, true); }

const flx::Ref<Controls>& MusicBeatSubstate::controls() const { return PlayerSettings::player1->controls; }
