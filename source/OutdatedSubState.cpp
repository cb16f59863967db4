/*
 * Shows the version notice as centred text over a black screen, then polls two controls on each
 * update: Accept opens the release page and Back returns to the main menu. The text is composed
 * once in create(), so needVer has to be set before the notice opens.
 */
#include "OutdatedSubState.hpp"

#include "MainMenuState.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Browser.hpp"
#include "flx/text/Text.hpp"

void OutdatedSubState::create() {
    MusicBeatState::create();
    add(flx::make<flx::Sprite>())->makeGraphic(flx::G::width, flx::G::height, flx::Color::BLACK);
    auto txt = flx::make<flx::Text>(0, 0, flx::G::width,
                                    "Vorn Engine is Outdated!\n" + MainMenuState::vornEngineVer +
                                        " is your current version\nwhile the most recent version is " + needVer +
                                        "!\nPress Space to go to the github or ESCAPE to ignore this!!",
                                    32);
    txt->setFormat("VCR OSD Mono", 32, flx::Color::WHITE, flx::TextAlign::CENTER);
    txt->screenCenter();
    add(txt);
}

void OutdatedSubState::update(double elapsed) {
    if (controls()->ACCEPT() && !releasePage.empty()) flx::Browser::openURL(releasePage);
    if (controls()->BACK()) {
        // Being static, the flag outlives this state.
        leftState = true;
        flx::G::switchState(flx::make<MainMenuState>());
    }
    MusicBeatState::update(elapsed);
}
