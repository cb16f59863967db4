#include "MusicBeatState.hpp"

#include "Conductor.hpp"
#include "PlayerSettings.hpp"
#include "Main.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

int MusicBeatState::currentColor = 0;

MusicBeatState::MusicBeatState()
    : array{0xFF9400D3, 0xFF4B0082, 0xFF0000FF, 0xFF00FF00, 0xFFFFFF00, 0xFFFF7F00, 0xFFFF0000} {}

void MusicBeatState::create() {
    // Before the title screen binds the game's slot this reads the engine's, where the cap is
    // missing: a cap of 0 means no limit until the defaults set the saved one.
    Main::current().setFPSCap(flx::G::save.getNumber("fpsCap").value_or(0));
    if (transIn) {
        const flx::Rect& region = transIn->region;
        FLX_TRACE("reg (x: {} | y: {} | w: {} | h: {})", flx::Haxe::string(region.x), flx::Haxe::string(region.y),
                  flx::Haxe::string(region.width), flx::Haxe::string(region.height));
    }
    UIState::create();
}

void MusicBeatState::update(double elapsed) {
    int oldStep = curStep;
    updateCurStep();
    updateBeat();
    if (curStep != oldStep && curStep > 0) stepHit();

    Main& main = Main::current();
    if (flx::G::save.getBool("fpsRain").value_or(false) && skippedFrames >= 6) {
        if (currentColor >= int(array.size())) currentColor = 0;
        main.changeFPSColor(array[std::size_t(currentColor)]);
        ++currentColor;
        skippedFrames = 0;
    } else {
        ++skippedFrames;
    }

    // The engine lowers the rate while the window is away and restores its own on return.
    double cap = flx::G::save.getNumber("fpsCap").value_or(0);
    if (main.getFPSCap() != cap) main.setFPSCap(cap);

    State::update(elapsed);
}

void MusicBeatState::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatState::beatHit() {}

void MusicBeatState::updateBeat() {
    lastBeat = curStep;
    curBeat = flx::Haxe::floor(curStep / 4.0);
}

void MusicBeatState::updateCurStep() { curStep = stepAt(Conductor::songPosition, false); }

int MusicBeatState::stepAt(double songPosition, bool strictlyBefore) {
    BpmChangeEvent last;
    // The whole map is walked: out of order, the last qualifying entry wins.
    for (const BpmChangeEvent& change : Conductor::bpmChangeMap) {
        if (strictlyBefore ? change.songTime < songPosition : change.songTime <= songPosition) last = change;
    }
    double steps = flx::Haxe::floor((songPosition - last.songTime) / Conductor::stepCrochet);
    return flx::Haxe::saturate(last.stepTime + steps);
}

const flx::Ref<Controls>& MusicBeatState::controls() const { return PlayerSettings::player1->controls; }
