#pragma once

#include "flx/audio/AudioDevice.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace flx {

// The sound card through SDL: stereo float frames in blocks of 512, mixed in SDL's callback.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int blockFrames = 512;

    // Null with the reason in error when no device can be opened.
    static std::unique_ptr<SdlAudioDevice> open(std::string& error);
    ~SdlAudioDevice() override;

    int sampleRate() const override { return sampleRate_; }
    double now() const override;
    void start(Mixer& mixer) override;
    void stop() override;

private:
    SdlAudioDevice() = default;
    static void callback(void* self, Uint8* stream, int bytes);

    // The audio subsystem stays initialised for the device's life, from before it opens.
    SDL_AudioDeviceID id_ = 0;
    int sampleRate_ = 0;
    Mixer* mixer_ = nullptr;
};

}  // namespace flx
