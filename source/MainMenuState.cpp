/*
 * Builds the main menu and runs it until a submenu or the title screen takes over. create() lays
 * down the backgrounds, the entry sprites and the camera target, and changeItem() marks the
 * selection and moves that target. update() turns key presses into changeItem() steps or a call to
 * choose(), which shuts off input and leaves the state switch to the end of a flicker.
 * curSelected, the sprite IDs and optionShit share one index, so their order must stay in step.
 */
#include "MainMenuState.hpp"

#include "Discord.hpp"
#include "FreeplayState.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "StoryMenuState.hpp"
#include "TitleState.hpp"

#include "flx/core/G.hpp"
#include "flx/display/Flicker.hpp"
#include "flx/platform/Browser.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/text/Text.hpp"
#include "flx/tween/Ease.hpp"

namespace {

flx::Ref<flx::Sprite> background(const std::string& image) {
    auto bg = flx::make<flx::Sprite>(-80, 0);
    bg->loadGraphic(Paths::image(image));
    bg->scrollFactor.set(0, 0.18);
    // The width is read after loading, so the picture grows by a tenth of its own size; centring
    // comes last to use the enlarged size.
    bg->setGraphicSize(int(bg->width * 1.1));
    bg->updateHitbox();
    bg->screenCenter();
    bg->antialiasing = true;
    return bg;
}

}  // namespace

void MainMenuState::create() {
    DiscordClient::changePresence("In the Menus", std::nullopt);

    // Music already playing is left alone, so coming back from a submenu does not restart the
    // song.
    const flx::Ref<flx::Sound>& music = flx::G::sound->music;
    if (!music || !music->playing()) flx::G::sound->playMusic(Paths::music("freakyMenu"));

    persistentUpdate = true;
    persistentDraw = true;

    add(background("menuBG"));

    camFollow = add(flx::make<flx::Object>(0, 0, 1, 1));

    // Added after the first background, so it covers that one whenever choose() makes it flicker.
    magenta = background("menuDesat");
    magenta->visible = false;
    magenta->color = 0xFFFD719B;
    add(magenta);

    menuItems = add(flx::make<flx::Group<flx::Sprite>>());
    auto tex = Paths::getSparrowAtlas("QVX_main_menu_assets");
    for (std::size_t i = 0; i < optionShit.size(); ++i) {
        // Rows start at 60 and lie 160 apart: 60, 220, 380, 540.
        auto menuItem = flx::make<flx::Sprite>(0, 60 + 160 * double(i));
        menuItem->setFrames(tex);
        // The entry text is also the atlas prefix, so renaming an entry needs matching frames and
        // a matching branch in choose().
        menuItem->animation.addByPrefix("idle", optionShit[i] + " basic", 24);
        menuItem->animation.addByPrefix("selected", optionShit[i] + " white", 24);
        menuItem->animation.play("idle");
        menuItem->ID = int(i);
        menuItem->screenCenter(flx::Sprite::Axes::X);
        menuItems->add(menuItem);
        menuItem->scrollFactor.set(0, 0);
        menuItem->antialiasing = true;
    }

    double fpsCap = flx::G::save.getNumber("fpsCap").value_or(120);
    // The follow rate shrinks as the cap grows, to keep the camera's speed about even: 0.6 at 60
    // frames, 0.3 at 120.
    flx::G::camera->follow(camFollow, flx::Camera::FollowStyle::LOCKON, 0.6 * 60 / fpsCap);

    auto versionShit = flx::make<flx::Text>(5, flx::G::height - 18, 0, gameVer + " Morv Mod v2", 12);
    versionShit->scrollFactor.set(0, 0);
    versionShit->setFormat("VCR OSD Mono", 16, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE,
                           flx::Color::BLACK);
    add(versionShit);

    bool dfjk = flx::G::save.getBool("dfjk").value_or(false);
    controls()->setKeyboardScheme(dfjk ? KeyboardScheme{KeyboardScheme::Solo} : KeyboardScheme{KeyboardScheme::Duo, true},
                                  true);

    // Needs menuItems and camFollow in place; a step of 0 just highlights the current entry.
    changeItem();

    MusicBeatState::create();
}

void MainMenuState::update(double elapsed) {
    const flx::Ref<flx::Sound>& music = flx::G::sound->music;
    // Fades quiet music in by 0.5 a second, so from silence it takes about 1.6 seconds to reach
    // 0.8.
    if (music && music->volume() < 0.8) music->setVolume(music->volume() + 0.5 * elapsed);

    if (!selectedSomethin) {
        if (controls()->UP_P()) {
            flx::G::sound->play(Paths::sound("scrollMenu"));
            changeItem(-1);
        }
        if (controls()->DOWN_P()) {
            flx::G::sound->play(Paths::sound("scrollMenu"));
            changeItem(1);
        }
        if (controls()->BACK()) flx::G::switchState(flx::make<TitleState>());
        if (controls()->ACCEPT()) {
            // This entry skips choose(), so input stays on and the menu remains usable.
            if (optionShit[std::size_t(curSelected)] == "donate") {
                if (!storePage.empty()) flx::Browser::openURL(storePage);
            } else {
                choose();
            }
        }
    }

    MusicBeatState::update(elapsed);

    menuItems->forEach([](const flx::Ref<flx::Sprite>& spr) { spr->screenCenter(flx::Sprite::Axes::X); });
}

void MainMenuState::choose() {
    selectedSomethin = true;
    flx::G::sound->play(Paths::sound("confirmMenu"));
    flx::Flicker::flicker(magenta, 1.1, 0.15, false);

    std::string daChoice = optionShit[std::size_t(curSelected)];
    menuItems->forEach([this, daChoice](const flx::Ref<flx::Sprite>& spr) {
        // The other entries fade over 1.3 seconds, longer than the chosen one's 1-second flicker,
        // so the switch is asked for before they are gone.
        if (curSelected != spr->ID) {
            flx::G::tweens.num(spr->alpha(), 0, 1.3,
                               {.ease = flx::Ease::quadOut, .onComplete = [spr](flx::Tween&) { spr->kill(); }},
                               [spr](double value) { spr->setAlpha(value); });
            return;
        }
        // Runs after choose() has returned, hence the copied daChoice. A new entry needs its own
        // branch here, or the menu would stay up with input off.
        flx::Flicker::flicker(spr, 1, 0.06, false, false, [daChoice](flx::Flicker&) {
            if (daChoice == "story mode") {
                flx::G::switchState(flx::make<StoryMenuState>());
                FLX_TRACE("Story Menu Selected");
            } else if (daChoice == "freeplay") {
                flx::G::switchState(flx::make<FreeplayState>());
                FLX_TRACE("Freeplay Menu Selected");
            } else if (daChoice == "options") {
                flx::G::switchState(flx::make<OptionsMenu>());
            }
        });
    });
}

void MainMenuState::changeItem(int huh) {
    // Meant for single steps: with four entries, 3 + 1 wraps to 0 and 0 - 1 wraps to 3.
    curSelected += huh;
    if (curSelected >= int(optionShit.size())) {
        curSelected = 0;
    } else if (curSelected < 0) {
        curSelected = int(optionShit.size()) - 1;
    }

    menuItems->forEach([this](const flx::Ref<flx::Sprite>& spr) {
        spr->animation.play("idle");
        if (spr->ID == curSelected) {
            spr->animation.play("selected");
            flx::Point mid = spr->getGraphicMidpoint();
            camFollow->setPosition(mid.x, mid.y);
        }
        spr->updateHitbox();
    });
}
