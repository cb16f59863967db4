#pragma once

#include "audio/Wave.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::audio {

// Encodes the wave as Ogg Vorbis (variable bit rate, `quality` from -0.1 to 1). The stream's
// serial number comes from `name`, so the bytes are the same on every run.
std::vector<std::uint8_t> encodeOgg(const Wave& wave, float quality, const std::string& name);

} // namespace assetgen::audio
