#pragma once

#include "flx/audio/Mixer.hpp"
#include "flx/audio/Sound.hpp"
#include "flx/core/Ref.hpp"

#include <functional>
#include <string>
#include <vector>

namespace flx {

// The game's sounds: the music, the list of sounds the sound phase updates, and the global
// volume and mute.
class SoundFrontEnd {
public:
    explicit SoundFrontEnd(Ref<Mixer> mixer);

    const Ref<Mixer>& mixer() const { return mixer_; }

    // Null until the first playMusic; persistent.
    Ref<Sound> music;
    // Updated in the sound phase; the non-persistent ones are destroyed at a state switch.
    std::vector<Ref<Sound>> list;

    // Stops the music and loads the file into it (which clears its onComplete), then plays.
    void playMusic(const std::string& path, double volume = 1, bool looped = true);
    // A sound added to the list and playing.
    Ref<Sound> play(const std::string& path, double volume = 1, bool looped = false, bool autoDestroy = true,
                    std::function<void()> onComplete = {});
    // A sound added to the list, not started.
    Ref<Sound> load(const std::string& path, double volume = 1);

    // Focus loss: pauses every playing sound; resume goes on with those it paused, and only those.
    void pause();
    void resume();
    // State switch: destroys the non-persistent sounds (the music too, if it was made so).
    void destroySounds();

    double volume() const { return volume_; }
    void setVolume(double volume);  // clamped to 0..1
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    // The step's sound phase: hands the step's commands to the mixer together, fires
    // completions and samples every sound's time once.
    void update();

private:
    void applyMasterVolume();

    Ref<Mixer> mixer_;
    double volume_ = 1;
    bool muted_ = false;
    std::vector<WeakRef<Sound>> pausedByFocus_;
};

}  // namespace flx
