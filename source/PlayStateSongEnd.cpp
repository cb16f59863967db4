/*
 * Closes a finished song: it saves the replay and score, then picks the next state. An offset test
 * goes to the options and a freeplay song to the freeplay menu. In story mode the song leaves the
 * playlist, and either the next chart is loaded into a new PlayState or the finished week is
 * recorded and the story menu opens. The order matters, because flags such as loadRep and
 * offsetTesting are read before they are cleared.
 */
#include "PlayState.hpp"

#include "CoolUtil.hpp"
#include "FreeplayState.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "NGio.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "Song.hpp"
#include "StoryMenuState.hpp"

#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/platform/Trace.hpp"

#include <algorithm>
#include <exception>

void PlayState::endSong() {
    // A playback records nothing: no replay file, no best score.
    const bool playback = loadRep;
    if (!playback) rep->SaveReplay();
    loadRep = false;

    canPause = false;
    flx::SoundFrontEnd& sound = *flx::G::sound;
    if (sound.music) sound.music->setVolume(0);
    vocals->setVolume(0);

    // The offset test plays the normal chart, whatever the difficulty says.
    if (SONG->validScore() && !playback) Highscore::saveScore(SONG->song(), songScore, offsetTesting ? 1 : storyDifficulty);

    if (offsetTesting) {
        sound.playMusic(Paths::music("freakyMenu"));
        offsetTesting = false;
        LoadingState::loadAndSwitchState(flx::make<OptionsMenu>());
        // Stores the average popUpScore worked out from the hits during the test.
        flx::G::save.data()["offset"] = offsetTest;
        return;
    }

    if (!isStoryMode) {
        FLX_TRACE("WENT BACK TO FREEPLAY??");
        flx::G::switchState(flx::make<FreeplayState>());
        return;
    }

    campaignScore += songScore;
    // The front entry is the song that just ended, so what remains is still to be played.
    if (!storyPlaylist.empty()) storyPlaylist.erase(storyPlaylist.begin());

    if (storyPlaylist.empty()) {
        sound.playMusic(Paths::music("freakyMenu"));
        transIn = flx::TransitionableState::defaultTransIn;
        transOut = flx::TransitionableState::defaultTransOut;
        flx::G::switchState(flx::make<StoryMenuState>());
        auto& unlocked = StoryMenuState::weekUnlocked;
        // Opens the following week, held within the list: with 7 entries, week 2 opens index 3 and
        // week 6 stays on index 6.
        if (!unlocked.empty()) unlocked[std::size_t(std::clamp(storyWeek + 1, 0, int(unlocked.size()) - 1))] = true;
        if (SONG->validScore()) {
            NGio::unlockMedal(60961);
            Highscore::saveWeekScore(storyWeek, campaignScore, storyDifficulty);
        }
        flx::G::save.data()["weekUnlocked"] = unlocked;
        flx::G::save.flush();
        return;
    }

    // Difficulty 1, like any value but 0 and 2, has no suffix; "South" on 2 loads "south-hard".
    const std::string difficulty = storyDifficulty == 0 ? "-easy" : storyDifficulty == 2 ? "-hard" : "";
    const std::string nextSong = storyPlaylist.front();
    FLX_TRACE("LOADING NEXT SONG");
    FLX_TRACE("{}", CoolUtil::lowerCase(nextSong) + difficulty);

    SongData nextChart;
    try {
        // Loaded into a local first, so a failure leaves SONG and the screen as they were.
        nextChart = Song::loadFromJson(CoolUtil::lowerCase(nextSong) + difficulty, nextSong);
    } catch (const std::exception& error) {
        // The week cannot go on: back to the story menu, with the reason.
        sound.playMusic(Paths::music("freakyMenu"));
        flx::G::switchState(flx::make<StoryMenuState>(error.what()));
        return;
    }

    // Tests the song that just ended, so it has to come before SONG is replaced.
    if (CoolUtil::lowerCase(SONG->song()) == "eggnog") {
        const double zoom = flx::G::camera->zoom;
        auto blackShit = flx::make<flx::Sprite>(-flx::G::width * zoom, -flx::G::height * zoom);
        // One black pixel drawn at that size: a picture of it would take 32 MB, and its texture as much.
        blackShit->makeGraphic(1, 1, flx::Color::BLACK);
        // At zoom 1 this reaches from one screen left of and above the view to one screen beyond
        // it on the other sides.
        blackShit->setGraphicSize(flx::G::width * 3, flx::G::height * 3);
        blackShit->updateHitbox();
        blackShit->scrollFactor.set(0, 0);
        add(blackShit);
        camHUD->visible = false;
        sound.play(Paths::sound("Lights_Shut_off"));
    }

    flx::TransitionableState::skipNextTransIn = true;
    flx::TransitionableState::skipNextTransOut = true;
    prevCamFollow = camFollow;
    // The new PlayState takes its song from SONG, so this comes before it is made.
    SONG = std::make_shared<SongData>(std::move(nextChart));
    if (sound.music) sound.music->stop();
    LoadingState::loadAndSwitchState(flx::make<PlayState>());
}
