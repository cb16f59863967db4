/*
 * Builds the pause menu in the constructor, moves and applies the selection in update(), and
 * releases the tune in destroy(). The rows come from menuItems, and update() compares the selected
 * text with literals, so renaming an entry means changing both. Leaving for another screen goes
 * through static flags of PlayState, which decide where "Exit to menu" leads.
 */
#include "PauseSubState.hpp"

#include "CoolUtil.hpp"
#include "MainMenuState.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/core/G.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/text/Text.hpp"
#include "flx/tween/Ease.hpp"
#include "flx/util/Haxe.hpp"

namespace {

flx::Ref<flx::Text> infoLine(double y, const std::string& text) {
    auto line = flx::make<flx::Text>(20, y, 0, "", 32);
    line->setText(line->text() + text);
    line->scrollFactor.set(0, 0);
    line->setFormat(Paths::font("vcr.ttf"), 32);
    line->updateHitbox();
    return line;
}

// Fades the line in while it drops by `drop` pixels.
void showLine(const flx::Ref<flx::Text>& line, double drop, double delay) {
    // The target is taken from the line's height at the time of the call, so the line must already
    // be in place: the song name goes from 15 to 20, the difficulty from 47 to 52.
    const flx::TweenOptions options{.ease = flx::Ease::quartInOut, .startDelay = delay};
    flx::G::tweens.tween(line, {{&flx::Text::y, line->y + drop}}, 0.4, options);
    flx::G::tweens.num(0, 1, 0.4, options, [line](double alpha) { line->setAlpha(alpha); });
}

}  // namespace

PauseSubState::PauseSubState(double, double) {
    pauseMusic = flx::make<flx::Sound>(flx::G::sound->mixer());
    pauseMusic->loadEmbedded(Paths::music("breakfast"), true, true);
    pauseMusic->setVolume(0);
    // Starts at a random point in the first half of the tune, so repeated pauses do not all open
    // on the same bars.
    pauseMusic->play(false, flx::G::random.integer(0, flx::Haxe::toInt(pauseMusic->length() * 0.5)));
    flx::G::sound->list.push_back(pauseMusic);

    auto bg = flx::make<flx::Sprite>();
    bg->makeGraphic(flx::G::width, flx::G::height, flx::Color(0xFF000000));
    bg->setAlpha(0);
    bg->scrollFactor.set(0, 0);
    add(bg);

    auto levelInfo = add(infoLine(15, PlayState::SONG ? PlayState::SONG->song() : ""));
    auto levelDifficulty = add(infoLine(15 + 32, CoolUtil::difficultyString().value_or("")));
    for (const auto& line : {levelInfo, levelDifficulty}) {
        line->setAlpha(0);
        line->x = flx::G::width - (line->width + 20);
    }

    flx::G::tweens.num(0, 0.6, 0.4, {.ease = flx::Ease::quartInOut}, [bg](double alpha) { bg->setAlpha(alpha); });
    showLine(levelInfo, 5, 0.3);
    showLine(levelDifficulty, 5, 0.5);

    grpMenuShit = add(flx::make<flx::Group<Alphabet>>());
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        auto songText = flx::make<Alphabet>(0, 70.0 * double(i) + 30, menuItems[i], true, false);
        songText->isMenuItem = true;
        songText->targetY = double(i);
        grpMenuShit->add(songText);
    }

    // A change of 0 moves nothing but sets the offsets and highlight of the new rows, so the group
    // must be filled first.
    changeSelection();

    // PlayState adds camHUD after camGame, so the last camera is the HUD's as long as no other is
    // added later.
    cameras = {flx::G::cameras.list.back()};
}

void PauseSubState::update(double elapsed) {
    // The step is scaled by elapsed time: at 0.01 per second the volume needs about 50 seconds to
    // reach 0.5.
    if (pauseMusic->volume() < 0.5) pauseMusic->setVolume(pauseMusic->volume() + 0.01 * elapsed);

    MusicBeatSubstate::update(elapsed);

    const bool upP = controls()->UP_P();
    const bool downP = controls()->DOWN_P();
    const bool accepted = controls()->ACCEPT();

    if (upP) changeSelection(-1);
    if (downP) changeSelection(1);

    if (accepted) {
        const std::string& daSelected = menuItems[std::size_t(curSelected)];
        if (daSelected == "Resume") {
            close();
        } else if (daSelected == "Restart Song") {
            flx::G::resetState();
        } else if (daSelected == "Exit to menu") {
            // Cleared on the way out so that the next song is not taken for a replay.
            PlayState::loadRep = false;
            // An offset test returns to the options; the flag is reset first so that the next exit
            // leads to the main menu.
            if (PlayState::offsetTesting) {
                PlayState::offsetTesting = false;
                flx::G::switchState(flx::make<OptionsMenu>());
            } else {
                flx::G::switchState(flx::make<MainMenuState>());
            }
        }
    }
}

void PauseSubState::destroy() {
    pauseMusic->destroy();
    MusicBeatSubstate::destroy();
}

void PauseSubState::changeSelection(int change) {
    const int count = int(menuItems.size());
    curSelected += change;
    // With three rows, going up from 0 gives -1 and lands on 2, and going down from 2 gives 3 and
    // lands on 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    for (std::size_t bullShit = 0; bullShit < grpMenuShit->members.size(); ++bullShit) {
        const auto& item = grpMenuShit->members[bullShit];
        // targetY is the row's distance from the selection: with row 1 selected the rows get -1, 0
        // and 1, and the one at 0 is fully opaque.
        item->targetY = double(bullShit) - curSelected;
        item->setAlpha(item->targetY == 0 ? 1 : 0.6);
    }
}
