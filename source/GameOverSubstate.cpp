/*
 * Plays out the death scene and leaves it by a retry or by BACK. The constructor rewinds the song
 * clock, places the character and the point the camera will move to, and plays the loss sound.
 * From then on update reads the keys and follows the current animation, and endBullshit reaches a
 * new PlayState through a timer and a fade. The suffix chosen in the constructor also picks the
 * later tunes.
 */
#include "GameOverSubstate.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "FreeplayState.hpp"
#include "LoadingState.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "StoryMenuState.hpp"

#include "flx/core/G.hpp"

GameOverSubstate::GameOverSubstate(double x, double y) {
    const std::string daSong = PlayState::SONG ? CoolUtil::lowerCase(PlayState::SONG->song()) : "";
    std::string daBf = "bf";
    if (daSong == "roses" || daSong == "senpai" || daSong == "thorns") {
        stageSuffix = "-pixel";
        daBf = "bf-pixel";
    } else if (daSong == "roses-pixel" || daSong == "senpai-pixel" || daSong == "thorns-pixel") {
        stageSuffix = "-pixel";
        daBf = "bf-pixel-dead";
    }

    Conductor::songPosition = 0;

    bf = add(flx::make<Boyfriend>(x, y, daBf));
    const flx::Point midpoint = bf->getGraphicMidpoint();
    camFollow = add(flx::make<flx::Object>(midpoint.x, midpoint.y, 1, 1));

    flx::G::sound->play(Paths::sound("qvx_loss_sfx" + stageSuffix));
    Conductor::changeBPM(100);

    flx::G::camera->scroll.set(0, 0);
    flx::G::camera->target = nullptr;

    bf->playAnim("firstDeath");
}

void GameOverSubstate::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);

    if (controls()->ACCEPT()) endBullshit();

    if (controls()->BACK()) {
        if (flx::G::sound->music) flx::G::sound->music->stop();
        if (PlayState::isStoryMode) {
            flx::G::switchState(flx::make<StoryMenuState>());
        } else {
            flx::G::switchState(flx::make<FreeplayState>());
        }
        // A menu reached from here starts the next song live and as a normal play.
        PlayState::loadRep = false;
        PlayState::offsetTesting = false;
    }

    const flx::Animation* curAnim = bf->animation.curAnim();
    if (curAnim && curAnim->name == "firstDeath") {
        // The constructor left the camera without a target at scroll (0, 0); the slow move to the
        // character's midpoint starts when the death animation shows frame 12.
        if (curAnim->curFrame() == 12) flx::G::camera->follow(camFollow, flx::Camera::FollowStyle::LOCKON, 0.01);
        if (curAnim->finished) flx::G::sound->playMusic(Paths::music("gameOver" + stageSuffix));
    }

    const auto& music = flx::G::sound->music;
    // While no music plays, the clock keeps its last value, which is the constructor's 0 until the
    // tune starts.
    if (music && music->playing()) Conductor::songPosition = music->time();
}

void GameOverSubstate::endBullshit() {
    // ACCEPT can be pressed again during the 0.7 s wait and the 2 s fade; without this flag each
    // press would start another timer and another load.
    if (isEnding) return;
    isEnding = true;
    bf->playAnim("deathConfirm", true);
    if (flx::G::sound->music) flx::G::sound->music->stop();
    flx::G::sound->play(Paths::music("gameOverEnd" + stageSuffix));
    flx::G::timers.start(0.7, [](flx::Timer&) {
        flx::G::camera->fade(flx::Color::BLACK, 2, false,
                             [] { LoadingState::loadAndSwitchState(flx::make<PlayState>()); });
    });
}
