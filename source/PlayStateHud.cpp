/*
 * Builds the fixed display drawn over the play: health bar, icons, labels and the optional song
 * position bar. The bars read their values through callbacks into the play, so nothing has to push
 * updates to them. buildInterface needs strumLineNotes and notes to exist, since it puts them on
 * the HUD camera too. The position bar is built apart, because startSong makes it again once the
 * music's length is known.
 */
#include "PlayState.hpp"

#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"

namespace {

// The text is constructed at one size and then formatted to another; the second, size, is the one
// setFormat leaves in force.
flx::Ref<flx::Text> hudText(double x, double y, const std::string& text, int constructedSize, int size,
                            flx::TextAlign alignment) {
    auto label = flx::make<flx::Text>(x, y, 0, text, constructedSize);
    label->setFormat(Paths::font("vcr.ttf"), size, flx::Color::WHITE, alignment, flx::TextBorderStyle::OUTLINE,
                     flx::Color::BLACK);
    label->scrollFactor.set(0, 0);
    return label;
}

}  // namespace

// Overwrites the three position members without removing what they named, so a caller that
// rebuilds must drop the old pieces first, as startSong does. max is the clock value at which the
// bar is full.
void PlayState::buildSongPositionBar(double max) {
    const bool downscroll = option("downscroll");
    songPosBG = flx::make<flx::Sprite>(0, 10, Paths::image("healthBar"));
    if (downscroll) songPosBG->y = flx::G::height * 0.9 + 45;
    songPosBG->screenCenter(flx::Sprite::Axes::X);
    songPosBG->scrollFactor.set(0, 0);
    add(songPosBG);

    // Inset by 4 pixels on each side of the backing, hence 8 off its width and height.
    songPosBar = flx::make<flx::Bar>(songPosBG->x + 4, songPosBG->y + 4, flx::BarFillDirection::LEFT_TO_RIGHT,
                                     flx::Haxe::toInt(songPosBG->width - 8), flx::Haxe::toInt(songPosBG->height - 8),
                                     [this] { return songPositionBar; }, 0, max);
    songPosBar->scrollFactor.set(0, 0);
    songPosBar->createFilledBar(0xFF808080, 0xFF00FF00);
    add(songPosBar);

    songName = hudText(songPosBG->x + songPosBG->width / 2 - 20, songPosBG->y, SONG->song(), 16, 16,
                       flx::TextAlign::RIGHT);
    if (downscroll) songName->y -= 3;
    add(songName);
    // The camera is set here as well as in buildInterface, because the rebuild in startSong does
    // not pass through there.
    for (const flx::Ref<flx::Sprite>& piece : {songPosBG, flx::Ref<flx::Sprite>(songPosBar), flx::Ref<flx::Sprite>(songName)}) {
        piece->cameras = {camHUD};
    }
}

void PlayState::buildInterface() {
    const bool downscroll = option("downscroll");
    // The statics may still name the bar of the play before, which went with it.
    songPosBG = nullptr;
    songPosBar = nullptr;
    // 90000 only stands in until startSong knows the real length.
    if (option("songPosition")) buildSongPositionBar(90000);

    healthBarBG = flx::make<flx::Sprite>(0, flx::G::height * 0.9, Paths::image("healthBar"));
    if (downscroll) healthBarBG->y = 50;
    healthBarBG->screenCenter(flx::Sprite::Axes::X);
    healthBarBG->scrollFactor.set(0, 0);
    add(healthBarBG);

    // Fills from the right over a range of 0 to 2, so a health of 0.5 fills the right-hand
    // quarter.
    healthBar = flx::make<flx::Bar>(healthBarBG->x + 4, healthBarBG->y + 4, flx::BarFillDirection::RIGHT_TO_LEFT,
                                    flx::Haxe::toInt(healthBarBG->width - 8),
                                    flx::Haxe::toInt(healthBarBG->height - 8), [this] { return health; }, 0, 2);
    healthBar->scrollFactor.set(0, 0);
    healthBar->createFilledBar(0xFFFF0000, 0xFF66FF33);
    add(healthBar);

    // Any value other than 2 or 1 is shown as Easy.
    const std::string difficulty = storyDifficulty == 2 ? "Hard" : storyDifficulty == 1 ? "Normal" : "Easy";
    auto songLabel = hudText(4, healthBarBG->y + 50, SONG->song() + " " + difficulty + " - Morv Mod v2", 8, 16,
                             flx::TextAlign::RIGHT);
    if (downscroll) songLabel->y = flx::G::height * 0.9 + 45;
    add(songLabel);

    scoreTxt = hudText(flx::G::width / 2.0 - 235, healthBarBG->y + 50, "", 20, 16, flx::TextAlign::CENTER);
    if (!option("accuracyDisplay")) scoreTxt->x = healthBarBG->x + healthBarBG->width / 2;
    if (offsetTesting) scoreTxt->x += 300;
    add(scoreTxt);

    // Always built, but added and given a camera only during a playback. It sits 100 pixels from
    // the health bar on the side facing the middle of the screen.
    replayTxt = hudText(healthBarBG->x + healthBarBG->width / 2 - 75, healthBarBG->y + (downscroll ? 100 : -100),
                        "REPLAY", 20, 42, flx::TextAlign::RIGHT);
    if (loadRep) add(replayTxt);

    iconP1 = flx::make<HealthIcon>(SONG->player1(), true);
    // Centres the icon on the bar's top edge: an icon 150 high starts 75 above it.
    iconP1->y = healthBar->y - iconP1->height / 2;
    add(iconP1);
    iconP2 = flx::make<HealthIcon>(SONG->player2(), false);
    iconP2->y = healthBar->y - iconP2->height / 2;
    add(iconP2);

    const std::vector<flx::Ref<flx::Camera>> hud{camHUD};
    strumLineNotes->cameras = hud;
    notes->cameras = hud;
    for (const flx::Ref<flx::Sprite>& piece :
         {flx::Ref<flx::Sprite>(healthBar), healthBarBG, flx::Ref<flx::Sprite>(iconP1), flx::Ref<flx::Sprite>(iconP2),
          flx::Ref<flx::Sprite>(scoreTxt), flx::Ref<flx::Sprite>(songLabel)}) {
        piece->cameras = hud;
    }
    // Null when the option is off, which holds only because both members were cleared at the top.
    if (songPosBG) {
        songPosBG->cameras = hud;
        songPosBar->cameras = hud;
    }
    if (loadRep) replayTxt->cameras = hud;
}
