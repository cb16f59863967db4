#pragma once

#include "CoolUtil.hpp"
#include "Highscore.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Replay.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"

#include <functional>
#include <memory>
#include <string>

namespace testsupport {

// Drives the screens of a song on the started game: the play state's selection, key taps, and
// frames run until something happens.
class ScreenDriver {
public:
    // Transitions would only hold the switches back.
    ScreenDriver() {
        flx::TransitionableState::defaultTransIn = nullptr;
        flx::TransitionableState::defaultTransOut = nullptr;
    }

    ~ScreenDriver() {
        Paths::currentLevel.reset();
        PlayState::SONG = nullptr;
        PlayState::isStoryMode = false;
        PlayState::loadRep = false;
        PlayState::rep = nullptr;
        PlayState::offsetTesting = false;
        PlayState::storyDifficulty = 1;
    }

    // The song's normal chart, as a menu selects it, and a week library current as the
    // state-switch routine leaves it (lookups without a library then reach "shared").
    static void select(const std::string& song) {
        Paths::setCurrentLevel("week6");
        const std::string folder = CoolUtil::lowerCase(song);
        PlayState::SONG = std::make_shared<SongData>(Song::loadFromJson(Highscore::formatSong(folder, 1), folder));
    }

    // Replay playback of an empty recording, as the replay loader selects it.
    static void playBack() {
        PlayState::rep = std::make_shared<Replay>("na");
        PlayState::loadRep = true;
    }

    // Down in one frame, up in the next.
    void tap(int scancode) {
        game.harness->pressKey(scancode);
        game.harness->frame();
        game.harness->releaseKey(scancode);
        game.harness->frame();
    }

    // Frames of 1/120 s until the condition holds; false when it never did within the time.
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < int(seconds * 120); ++i) {
            if (done()) return true;
            game.harness->frame();
        }
        return done();
    }

    void runFor(double seconds) { game.harness->frames(int(seconds * 120 + 0.5)); }

    template <typename T>
    bool reaches() {
        return runUntil([this] { return game.harness->stateAs<T>() != nullptr; });
    }

    StartedGame game;
};

}  // namespace testsupport
