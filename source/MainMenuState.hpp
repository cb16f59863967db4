#pragma once

#include "MusicBeatState.hpp"

#include "flx/core/Group.hpp"
#include "flx/core/Object.hpp"
#include "flx/display/Sprite.hpp"

#include <string>
#include <vector>

// The hub between the title screen and the menus: four entries over a drifting background. Up
// and Down choose, Accept opens the chosen menu (or the store page), Back returns to the title.
class MainMenuState : public MusicBeatState {
public:
    static inline const std::string nightly = "";
    static inline const std::string vornEngineVer = "1.4" + nightly;
    static inline const std::string gameVer = "0.2.7.1";
    // The build's store page address; empty opens nothing.
    static inline std::string storePage = MORV_STORE_PAGE_URL;

    int curSelected = 0;
    // One sprite per entry, its ID the entry's index.
    flx::Ref<flx::Group<flx::Sprite>> menuItems;
    const std::vector<std::string> optionShit{"story mode", "freeplay", "donate", "options"};
    // The tinted background that flickers after a choice.
    flx::Ref<flx::Sprite> magenta;
    // The point the camera follows, at the selected entry.
    flx::Ref<flx::Object> camFollow;
    // Once a menu is chosen no input is read.
    bool selectedSomethin = false;

    void create() override;
    void update(double elapsed) override;
    // Moves the selection with wrap-around and shows it.
    void changeItem(int huh = 0);

private:
    void choose();
};
