/*
 * Stops the song's music and offers replay or cancel. replaySelect holds the whole choice:
 * changeThing flips it and repaints both buttons to match, and update reads it on ACCEPT to decide
 * which state comes next.
 */
#include "GitarooPause.hpp"

#include "MainMenuState.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/core/G.hpp"

namespace {

// Frame 0 of the button's one animation is its plain picture, frame 1 the highlighted one.
flx::Ref<flx::Sprite> button(double x, double y, const std::string& plain, const std::string& highlighted) {
    auto sprite = flx::make<flx::Sprite>(x, y);
    sprite->setFrames(Paths::getSparrowAtlas("pauseAlt/pauseUI"));
    // The frame rate of 0 keeps the animation from advancing by itself, so a button stays on the
    // frame that showFrame gave it.
    sprite->animation.addByPrefix("selected", plain, 0, false);
    sprite->animation.appendByPrefix("selected", highlighted);
    sprite->animation.play("selected");
    return sprite;
}

void showFrame(flx::Sprite& sprite, int frame) {
    if (flx::Animation* anim = sprite.animation.curAnim()) anim->setCurFrame(frame);
}

}  // namespace

void GitarooPause::create() {
    if (flx::G::sound->music) flx::G::sound->music->stop();

    add(flx::make<flx::Sprite>(0, 0, Paths::image("pauseAlt/pauseBG")));

    auto bf = flx::make<flx::Sprite>(0, 30);
    bf->setFrames(Paths::getSparrowAtlas("pauseAlt/bfLol"));
    bf->animation.addByPrefix("lol", "funnyThing", 13);
    bf->animation.play("lol");
    add(bf);
    bf->screenCenter(flx::Sprite::Axes::X);

    replayButton = add(button(flx::G::width * 0.28, flx::G::height * 0.7, "bluereplay", "yellowreplay"));
    cancelButton = add(button(flx::G::width * 0.58, replayButton->y, "bluecancel", "cancelyellow"));

    // replaySelect starts as false, so this first flip selects replay. Both buttons must exist by
    // now, since changeThing dereferences them.
    changeThing();

    MusicBeatState::create();
}

void GitarooPause::update(double elapsed) {
    if (controls()->LEFT_P() || controls()->RIGHT_P()) changeThing();

    if (controls()->ACCEPT()) {
        if (replaySelect) {
            flx::G::switchState(flx::make<PlayState>());
        } else {
            // Only cancel resets these two flags; the replay branch passes them on to the new
            // PlayState as they are.
            PlayState::loadRep = false;
            PlayState::offsetTesting = false;
            flx::G::switchState(flx::make<MainMenuState>());
        }
    }

    MusicBeatState::update(elapsed);
}

void GitarooPause::changeThing() {
    replaySelect = !replaySelect;
    showFrame(*cancelButton, replaySelect ? 0 : 1);
    showFrame(*replayButton, replaySelect ? 1 : 0);
}
