/*
 * Takes a play from its opening to the running song. Story mode may put a scene first, chosen by
 * the song's name; otherwise the countdown starts at once. The countdown sets the song clock below
 * zero and lets a repeating timer drive the ticks, and startSong then brings in music and vocals
 * and resets the playhead bookkeeping. The steps are chained through timer and tween callbacks
 * that capture the play itself.
 */
#include "PlayState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/core/Game.hpp"
#include "flx/tween/Ease.hpp"
#include "flx/util/Haxe.hpp"

#include <algorithm>

// curSong must already be set, which generateSong does. The name is compared in lower case, so the
// chart's capitals do not matter, and a story song with no scene of its own falls through to the
// plain countdown.
void PlayState::chooseIntro(const flx::Ref<DialogueBox>& doof) {
    if (!isStoryMode) {
        startCountdown();
        return;
    }
    const std::string song = CoolUtil::lowerCase(curSong);
    if (song == "winter-horrorland") {
        lightsOnIntro();
    } else if (song == "roses" || song == "roses-pixel") {
        flx::G::sound->play(Paths::sound("ANGRY"));
        schoolIntro(doof);
    } else if (song == "senpai" || song == "senpai-pixel" || song == "thorns" || song == "thorns-pixel") {
        schoolIntro(doof);
    } else {
        startCountdown();
    }
}

// Runs as a chain: 0.1 s of black, 0.8 s on the close-up, then a 2.5 s zoom back. The countdown
// hangs on the end of that zoom, so it begins about 3.4 s after the call.
void PlayState::lightsOnIntro() {
    auto blackScreen = flx::make<flx::Sprite>();
    blackScreen->makeGraphic(flx::Haxe::toInt(flx::G::width * 2), flx::Haxe::toInt(flx::G::height * 2),
                             flx::Color::BLACK);
    add(blackScreen);
    blackScreen->scrollFactor.set(0, 0);
    camHUD->visible = false;

    flx::G::timers.start(0.1, [this, blackScreen](flx::Timer&) {
        remove(blackScreen);
        flx::G::sound->play(Paths::sound("Lights_Turn_On"));
        camFollow->y = -2050;
        camFollow->x += 200;
        // The camera snaps to camFollow only after it has been moved; focusing earlier would show
        // the old spot.
        flx::G::camera->focusOn(camFollow->getMidpoint());
        flx::G::camera->zoom = 1.5;

        flx::G::timers.start(0.8, [this](flx::Timer&) {
            camHUD->visible = true;
            flx::G::tweens.tween(flx::G::camera, {{&flx::Camera::zoom, defaultCamZoom}}, 2.5,
                                 {.ease = flx::Ease::quadInOut, .onComplete = [this](flx::Tween&) { startCountdown(); }});
        });
    });
}

void PlayState::startCountdown() {
    inCutscene = false;
    generateStaticArrows(0);
    generateStaticArrows(1);
    talking = false;
    startedCountdown = true;
    // Five beats of lead-in: with a crochet of 500 ms the clock starts at -2500 and the ticks fall
    // near -2000, -1500, -1000, -500 and 0.
    Conductor::songPosition = -Conductor::crochet * 5;

    // The count is shared with the timer's callback because it has to outlive this function.
    auto swagCounter = std::make_shared<int>(0);
    startTimer = flx::G::timers.start(
        Conductor::crochet / 1000,
        [this, swagCounter](flx::Timer&) {
            countdownTick(*swagCounter);
            ++*swagCounter;
        },
        5);
}

void PlayState::countdownTick(int swagCounter) {
    dad->dance();
    gf->dance();
    boyfriend->playAnim("idle");

    std::array<std::string, 3> introAlts{"ready", "set", "go"};
    std::string altSuffix;
    if (curStage == "school" || curStage == "schoolEvil") {
        introAlts = {"weeb/pixelUI/ready-pixel", "weeb/pixelUI/set-pixel", "weeb/pixelUI/date-pixel"};
        altSuffix = "-pixel";
    }
    static const std::array<std::string, 4> sounds{"intro3", "intro2", "intro1", "introGo"};
    // The fifth tick arrives as 4: the characters still dance, but there is no sound or picture
    // left to index.
    if (swagCounter < 0 || swagCounter > 3) return;

    // Tick 0 has sound only, so pictures run one behind the sounds: tick 1 shows introAlts[0] with
    // sounds[1].
    if (swagCounter > 0) {
        auto picture = flx::make<flx::Sprite>(0, 0, Paths::image(introAlts[std::size_t(swagCounter - 1)]));
        picture->scrollFactor.set(0, 0);
        if (swagCounter == 1) picture->updateHitbox();
        if (curStage.starts_with("school")) picture->setGraphicSize(flx::Haxe::toInt(picture->width * daPixelZoom));
        if (swagCounter == 3) picture->updateHitbox();
        picture->screenCenter();
        add(picture);
        picture->y += 100;
        flx::G::tweens.tween(picture, {{&flx::Sprite::y, picture->y}}, Conductor::crochet / 1000,
                             {.ease = flx::Ease::cubeInOut});
        // Fades the picture over one beat, then removes it. Both callbacks hold a reference, which
        // keeps the sprite alive until the fade is done.
        flx::G::tweens.num(1, 0, Conductor::crochet / 1000,
                           {.ease = flx::Ease::cubeInOut,
                            .onComplete = [this, picture](flx::Tween&) { dropSprite(picture); }},
                           [picture](double value) { picture->setAlpha(value); });
    }
    flx::G::sound->play(Paths::sound(sounds[std::size_t(swagCounter)] + altSuffix), 0.6);
}

void PlayState::startSong() {
    startingSong = false;
    previousFrameTime = int(flx::G::game->ticks());
    lastReportedPlayheadPosition = 0;

    // The music is the song's own even when the clock crossed zero in the frame that paused the
    // play: it waits paused at 0, and resuming starts it with the vocals.
    flx::SoundFrontEnd& sound = *flx::G::sound;
    sound.playMusic(Paths::inst(SONG->song()), 1, false);
    if (paused) sound.music->pause();
    sound.music->onComplete = [this] { endSong(); };
    vocals->play();
    if (paused) vocals->pause();

    songLength = sound.music->length();

    if (option("songPosition")) {
        for (const flx::Ref<flx::Sprite>& old :
             {songPosBG, flx::Ref<flx::Sprite>(songPosBar), flx::Ref<flx::Sprite>(songName)}) {
            // The bar made by buildInterface has a provisional range; it goes before the new one
            // overwrites the members that name it.
            if (old) dropSprite(old);
        }
        // The bar fills one second before the music ends: 120000 ms gives a range of 119000. The
        // floor of 1 keeps the range above zero for music of a second or less.
        buildSongPositionBar(std::max(songLength - 1000, 1.0));
        songPosBar->numDivisions = 1000;
    }

    presence(songDetails(detailsText), accuracyLine("\n"), false);
}
