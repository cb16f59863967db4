/*
 * Handles the volume and mute keys and draws the small volume box at the top of the window. A key
 * press changes G::sound, shows the box for a while and writes the new settings to the save, from
 * which restore reads them at startup. G::sound must therefore exist before restore, update or
 * draw runs.
 */
#include "flx/audio/SoundTray.hpp"

#include "flx/core/G.hpp"
#include "flx/input/TextInput.hpp"
#include "flx/util/Math.hpp"

#include <cmath>

namespace flx {

namespace {

constexpr int BOX_WIDTH = 80;
constexpr int BOX_HEIGHT = 30;
constexpr int BAR_WIDTH = 4;
constexpr int BAR_GAP = 2;
constexpr int BARS_BOTTOM = 27;

bool pressed(Key main, Key keypad) { return G::keys.justPressed(main) || G::keys.justPressed(keypad); }

}  // namespace

SoundTray::SoundTray() : box_(make<Sprite>()), label_(make<Text>(0, 0, BOX_WIDTH, "VOLUME", 8)) {
    box_->makeGraphic(BOX_WIDTH, BOX_HEIGHT, 0x7F000000);
    label_->setAlignment(TextAlign::CENTER);
    for (int i = 0; i < BARS; ++i) {
        auto bar = make<Sprite>();
        // Each bar a little taller than the one before, as volume bars go.
        bar->makeGraphic(BAR_WIDTH, 2 + i, Color::WHITE);
        bars_.push_back(bar);
    }
}

void SoundTray::restore() {
    // Remembers the save in use at startup, so that changed() writes there as well as to whatever
    // G::save is by then.
    home_ = G::save;
    // A value that was never saved leaves the current setting as it is.
    if (auto volume = G::save.getNumber("volume")) G::sound->setVolume(*volume);
    if (auto muted = G::save.getBool("mute")) G::sound->setMuted(*muted);
}

void SoundTray::update(double elapsed) {
    if (shownFor_ > 0) shownFor_ = std::max(0.0, shownFor_ - elapsed);
    // Digits and signs typed into a text field are text, not volume keys.
    if (TextInput::active()) return;
    SoundFrontEnd& sound = *G::sound;
    // Rounded to tenths, so that ten steps up from 0 land on 1 exactly.
    if (pressed(Key::PLUS, Key::NUMPADPLUS)) {
        sound.setMuted(false);
        // At full volume this asks for 1.1, which setVolume clamps to 1; going down from 0 stays
        // at 0 likewise. Either key also unmutes.
        sound.setVolume(Math::roundDecimal(sound.volume() + 0.1, 1));
    } else if (pressed(Key::MINUS, Key::NUMPADMINUS)) {
        sound.setMuted(false);
        sound.setVolume(Math::roundDecimal(sound.volume() - 0.1, 1));
    } else if (pressed(Key::ZERO, Key::NUMPADZERO)) {
        sound.setMuted(!sound.muted());
    } else {
        return;
    }
    changed();
}

// Runs after the change, since it saves what G::sound now reports.
void SoundTray::changed() {
    shownFor_ = SHOW_SECONDS;
    for (Save* slot : {&G::save, &home_}) {
        slot->data()["volume"] = G::sound->volume();
        slot->data()["mute"] = G::sound->muted();
        slot->flush();
    }
}

void SoundTray::draw(const Ref<Camera>& window, int windowWidth) {
    if (!visible()) return;
    // Rounded down to a whole pixel: a window 645 wide gives 282, not 282.5.
    double left = std::floor((windowWidth - BOX_WIDTH) / 2.0);
    box_->setPosition(left, 0);
    label_->setPosition(left, 0);
    int level = G::sound->muted() ? 0 : int(std::lround(G::sound->volume() * BARS));
    // Centres the row in the box, with one gap fewer than bars. Ten bars, for example, would take
    // 58 and start 11 in.
    double barsLeft = left + (BOX_WIDTH - (BARS * BAR_WIDTH + (BARS - 1) * BAR_GAP)) / 2.0;
    for (Sprite* part : {box_.get(), static_cast<Sprite*>(label_.get())}) {
        part->cameras = {window};
        part->draw();
    }
    for (int i = 0; i < BARS; ++i) {
        Sprite& bar = *bars_[std::size_t(i)];
        // Subtracting the height lines up the bottoms: the first bar, 2 high, has its top at 25.
        bar.setPosition(barsLeft + i * (BAR_WIDTH + BAR_GAP), BARS_BOTTOM - bar.height);
        bar.setAlpha(i < level ? 1 : 0.4);
        bar.cameras = {window};
        bar.draw();
    }
}

}  // namespace flx
