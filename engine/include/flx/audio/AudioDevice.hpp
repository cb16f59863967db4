#pragma once

#include <memory>

namespace flx {

class Mixer;

// Where the mixer's frames go: the sound card through SDL, or nowhere (the null device).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The SDL device, or a null device running on the steady clock (with a trace line) when
    // there is no sound card or audio server, so the game runs on in silence.
    static std::unique_ptr<AudioDevice> openDefault();

    virtual int sampleRate() const = 0;
    // Seconds on the clock the device stamps its blocks with.
    virtual double now() const = 0;
    // From here on the device calls mixer.render, until stop returns.
    virtual void start(Mixer& mixer) = 0;
    virtual void stop() = 0;
    // Main thread, once per sound phase: a device without hardware consumes its samples here.
    virtual void update() {}
};

}  // namespace flx
