#pragma once

#include "PlayState.hpp"
#include "Paths.hpp"

namespace testsupport {

// Puts back the play state's selection and the current level a menu test may have set.
inline void resetPlaySelection() {
    PlayState::SONG = nullptr;
    PlayState::storyPlaylist.clear();
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 1;
    PlayState::storyWeek = 0;
    PlayState::campaignScore = 0;
    PlayState::offsetTesting = false;
    PlayState::loadRep = false;
    PlayState::rep = nullptr;
    Paths::currentLevel.reset();
}

}  // namespace testsupport
