/*
 * Runs the opening of a school song on timers: a black cover fades in steps, then the dialogue box
 * is added or, without one, the countdown starts. For the two thorns songs with a box, the
 * spirit's death plays over a red backdrop first, and the box is added at the end of that chain.
 * The callbacks hold refs to the sprites but reach the PlayState directly, so that state has to
 * outlive them.
 */
#include "PlayState.hpp"

#include "CoolUtil.hpp"
#include "DialogueBox.hpp"
#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"

namespace {

// Twice the screen size with a scroll factor of 0, so the colour stays over the view when the
// camera moves.
flx::Ref<flx::Sprite> cover(flx::Color color) {
    auto sprite = flx::make<flx::Sprite>(-100, -100);
    sprite->makeGraphic(flx::G::width * 2, flx::G::height * 2, color);
    sprite->scrollFactor.set(0, 0);
    return sprite;
}

flx::Ref<flx::Sprite> spirit(const std::string& atlas, bool pixel) {
    auto sprite = flx::make<flx::Sprite>();
    sprite->setFrames(Paths::getSparrowAtlas(atlas));
    sprite->animation.addByPrefix("idle", "Senpai Pre Explosion", 24, false);
    if (pixel) sprite->setGraphicSize(flx::Haxe::toInt(sprite->width * 6));
    sprite->scrollFactor.set(0, 0);
    // The hitbox has to follow the scaling before screenCenter, which centres by its size.
    sprite->updateHitbox();
    sprite->screenCenter();
    return sprite;
}

// The thorns songs: the spirit fades in and dies, the screen flashes white, then the box comes.
void spiritDies(PlayState& play, const flx::Ref<flx::Sprite>& senpaiEvil, const flx::Ref<flx::Sprite>& red,
                const flx::Ref<DialogueBox>& dialogueBox) {
    play.add(senpaiEvil);
    senpaiEvil->setAlpha(0);
    flx::G::timers.start(0.3, [&play, senpaiEvil, red, dialogueBox](flx::Timer& swagTimer) {
        // Alpha starts at 0 and gains 0.15 a tick, so the seventh tick reaches the limit and goes
        // on to the death.
        senpaiEvil->setAlpha(senpaiEvil->alpha() + 0.15);
        if (senpaiEvil->alpha() < 1) {
            swagTimer.reset();
            return;
        }
        senpaiEvil->animation.play("idle");
        flx::G::sound->play(Paths::sound("Senpai_Dies"), 1, false, true, [&play, senpaiEvil, red, dialogueBox] {
            play.remove(senpaiEvil);
            play.remove(red);
            flx::G::camera->fade(flx::Color::WHITE, 0.01, true, [&play, dialogueBox] { play.add(dialogueBox); }, true);
        });
        // Runs beside the sound: the screen is fully white 3.2 + 1.6 = 4.8 s after the sound
        // starts, while the callback above waits for the sound's end.
        flx::G::timers.start(3.2, [](flx::Timer&) { flx::G::camera->fade(flx::Color::WHITE, 1.6, false); });
    });
}

}  // namespace

void PlayState::schoolIntro(const flx::Ref<DialogueBox>& dialogueBox) {
    auto black = cover(flx::Color::BLACK);
    add(black);
    auto red = cover(flx::Color(0xFFFF1B31));
    auto senpaiEvil = spirit("weeb/senpaiCrazy", false);
    auto senpaiEvilPixel = spirit("weeb/senpaiCrazy_pixel", true);

    const std::string song = CoolUtil::lowerCase(SONG->song());
    const bool thorns = song == "thorns" || song == "thorns-pixel";
    if (song == "roses" || thorns) {
        remove(black);
        if (thorns) add(red);
    }

    // The black cover fades whether it shows or not, so every school song waits 2.1 s.
    flx::G::timers.start(0.3, [this, dialogueBox, black, red, senpaiEvil, senpaiEvilPixel, song](flx::Timer& tmr) {
        black->setAlpha(black->alpha() - 0.15);
        if (black->alpha() > 0) {
            tmr.reset(0.3);
            return;
        }
        // A null box means no dialogue: the countdown starts and inCutscene is left untouched.
        if (dialogueBox) {
            inCutscene = true;
            if (song == "thorns") {
                spiritDies(*this, senpaiEvil, red, dialogueBox);
            } else if (song == "thorns-pixel") {
                spiritDies(*this, senpaiEvilPixel, red, dialogueBox);
            } else {
                add(dialogueBox);
            }
        } else {
            startCountdown();
        }
        remove(black);
    });
}
