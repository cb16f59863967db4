#include "audio/SdlAudioDevice.hpp"

#include "flx/audio/Mixer.hpp"

#include <chrono>
#include <cstring>

namespace flx {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = blockFrames;
    wanted.callback = callback;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // SDL converts to the card's own sample format and channels; the rate is ours to follow.
    // The device opens paused, so the callback waits for start.
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->id_ == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    device->sampleRate_ = obtained.freq;
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    stop();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioDevice::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SdlAudioDevice::start(Mixer& mixer) {
    mixer_ = &mixer;
    SDL_PauseAudioDevice(id_, 0);
}

void SdlAudioDevice::stop() {
    // Closing waits for a running callback, so the mixer is never called after this.
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    id_ = 0;
}

void SdlAudioDevice::callback(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    std::memset(stream, 0, bytes);
    device.mixer_->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2),
                          device.now());
}

}  // namespace flx
