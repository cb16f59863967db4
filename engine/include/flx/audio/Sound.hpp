#pragma once

#include "flx/audio/Mixer.hpp"
#include "flx/core/Ref.hpp"

#include <functional>
#include <string>

namespace flx {

class Tween;

// A sound on one mixer voice. Times are milliseconds. A sound without a mixer or without a
// loaded file (or with a file that could not be read) is empty: length 0, time 0, and every
// call is harmless.
class Sound {
public:
    explicit Sound(Ref<Mixer> mixer = nullptr);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Stops, replaces the file and clears onComplete; the length is known on return.
    Sound& loadEmbedded(const std::string& path, bool looped = false, bool autoDestroy = false);

    // Without force: does nothing while playing and resumes a paused sound where it was.
    void play(bool forceRestart = false, double startTime = 0);
    void pause();
    void resume();
    // Back to 0.
    void stop();

    // The time sampled in this step's sound phase, or the one set since.
    double time() const { return time_; }
    // Seeks at once while playing; while paused, play or resume goes on from here.
    void setTime(double timeMs);
    double length() const;
    double volume() const { return volume_; }
    void setVolume(double volume);  // clamped to 0..1
    bool looped() const { return looped_; }
    void setLooped(bool looped);
    bool playing() const { return state_ == State::playing; }
    // False once destroyed (an autoDestroy sound that ended, or at a state switch).
    bool exists() const { return exists_; }

    // Kept across state switches.
    bool persist = false;
    // Destroyed once it ends (not when it wraps).
    bool autoDestroy = false;
    // Fires at the end and at every wrap of a looped sound, in the sound phase.
    std::function<void()> onComplete;

    // Volume fades, as tweens on G::tweens (a state switch ends them with the rest). Each stops
    // the fade under way; fadeIn plays the sound first when it is not playing.
    void fadeIn(double duration = 1, double from = 0, double to = 1);
    // From the volume it has now.
    void fadeOut(double duration = 1, double to = 0);

    // Sound phase: fires completions, then samples the time.
    void update();
    void destroy();

private:
    enum class State { stopped, playing, paused };

    void start(double timeMs);
    void fade(double from, double to, double duration);
    // Fires onComplete; false when the callback loaded or destroyed this sound meanwhile.
    bool complete();

    Ref<Mixer> mixer_;
    Mixer::Voice voice_ = Mixer::noVoice;
    State state_ = State::stopped;
    double time_ = 0;
    double volume_ = 1;
    bool looped_ = false;
    int generation_ = 0;  // moves on at every load and at destroy
    Ref<Tween> fade_;
    bool exists_ = true;
};

}  // namespace flx
