#pragma once

#include "Alphabet.hpp"
#include "MusicBeatSubstate.hpp"

#include "flx/audio/Sound.hpp"
#include "flx/core/Group.hpp"

#include <string>
#include <vector>

// The menu over a paused song: resume, restart or leave, over a darkened stage with the song's
// name and difficulty, while a quiet tune fades in.
class PauseSubState : public MusicBeatSubstate {
public:
    // The player's screen position, which the menu does not use.
    PauseSubState(double x, double y);

    flx::Ref<flx::Group<Alphabet>> grpMenuShit;
    std::vector<std::string> menuItems{"Resume", "Restart Song", "Exit to menu"};
    int curSelected = 0;
    flx::Ref<flx::Sound> pauseMusic;

    void update(double elapsed) override;
    void destroy() override;

    // Moves the selection with wrap-around and highlights the selected row.
    void changeSelection(int change = 0);
};
