/*
 * Opens the SDL audio device, or falls back to a silent one with a trace, so callers always
 * receive a device.
 */
#include "flx/audio/AudioDevice.hpp"

#include "audio/SdlAudioDevice.hpp"
#include "flx/audio/NullAudioDevice.hpp"
#include "flx/platform/Trace.hpp"

namespace flx {

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    std::string error;
    if (auto device = SdlAudioDevice::open(error)) return device;
    FLX_TRACE("No audio device ({}): sound is silent", error);
    return std::make_unique<NullAudioDevice>();
}

}  // namespace flx
