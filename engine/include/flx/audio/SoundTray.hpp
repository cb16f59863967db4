#pragma once

#include "flx/core/Ref.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/save/Save.hpp"
#include "flx/text/Text.hpp"

#include <vector>

namespace flx {

class Camera;

// The volume keys and their overlay. Plus and minus (main keys or keypad) step the global volume
// by 0.1 and unmute; zero toggles mute. Every press shows the tray at the top centre of the
// window for SHOW_SECONDS and writes "volume" and "mute" into the save slot bound at that moment
// and into the slot they were restored from, then flushes both.
class SoundTray {
public:
    static constexpr double SHOW_SECONDS = 1;
    static constexpr int BARS = 10;

    SoundTray();

    // Volume and mute as the slot bound now keeps them (at start, the engine's own slot), which
    // from then on also keeps every change: the game binds a slot of its own later, and the next
    // start reads this one.
    void restore();

    // In the sound phase, after the keys were updated.
    void update(double elapsed);
    bool visible() const { return shownFor_ > 0; }

    // Into a camera spanning the window, in window pixels.
    void draw(const Ref<Camera>& window, int windowWidth);

private:
    void changed();

    Save home_;
    double shownFor_ = 0;
    Ref<Sprite> box_;
    Ref<Text> label_;
    std::vector<Ref<Sprite>> bars_;
};

}  // namespace flx
