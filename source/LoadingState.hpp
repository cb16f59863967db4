#pragma once

#include "MultiCallback.hpp"
#include "MusicBeatState.hpp"

#include "flx/assets/AssetLibrary.hpp"
#include "flx/display/Sprite.hpp"

#include <string>

// The way into a song: the routine sets the week's asset library as the current one, stops the
// music when asked and switches. The screen itself waits for the song's audio and libraries
// behind a bumping logo and a dancing figure; the routine hands targets on directly and never
// builds it.
class LoadingState : public MusicBeatState {
public:
    LoadingState(flx::Ref<flx::State> target, bool stopMusic);

    // Seconds the screen stays at least, once its fade-in starts.
    static constexpr double MIN_TIME = 1.0;

    static void loadAndSwitchState(flx::Ref<flx::State> target, bool stopMusic = false);
    static flx::Ref<flx::State> getNextState(flx::Ref<flx::State> target, bool stopMusic = false);
    // The selected chart's audio; throws when no chart is selected.
    static std::string getSongPath();
    static std::string getVocalPath();
    // The library "songs", loaded from its manifest when it is not yet; throws with the reason
    // when it cannot be had.
    static flx::Ref<flx::AssetLibrary> initSongsManifest();

    void create() override;
    void beatHit() override;
    void destroy() override;

    void onLoad();
    void checkLoadSong(const std::string& path);
    // Throws "Missing library: " + name for a library without a manifest.
    void checkLibrary(const std::string& library);

private:
    flx::Ref<flx::State> target;
    bool stopMusic;
    flx::Ref<MultiCallback> callbacks;
    flx::Ref<flx::Sprite> logo;
    flx::Ref<flx::Sprite> gfDance;
    bool danceLeft = false;
};
