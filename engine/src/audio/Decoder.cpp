/*
 * Loads an Ogg Vorbis sound by asset id or absolute path, as a decoded clip when short or as a
 * stream when long. Clips are kept per id and shared, while each load of a long track opens a new
 * stream, since a stream has a single decoding position. Every failure yields an empty clip, so
 * callers need no null check.
 */
#include "flx/audio/Decoder.hpp"

#include "flx/assets/Assets.hpp"

#include "audio/AudioStream.hpp"
#include "flx/platform/Trace.hpp"

#include <filesystem>
#include <vector>

namespace flx {

namespace {

Ref<AudioSource> silence() {
    return make<AudioClip>(44100, std::vector<float>{});
}

// Decodes up to the end of the file into interleaved stereo, doubling a mono channel. Up to seven
// lost pages are skipped; the eighth, or another error, keeps what was decoded so far.
std::vector<float> decodeAll(OggVorbis_File* file, int channels, std::int64_t frames) {
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(frames) * 2);
    int holes = 0;
    while (true) {
        float** pcm = nullptr;
        int bitstream = 0;
        long n = ov_read_float(file, &pcm, 4096, &bitstream);
        if (n == 0) break;
        if (n < 0) {
            if (n == OV_HOLE && ++holes < 8) continue;
            break;
        }
        const float* right = channels > 1 ? pcm[1] : pcm[0];
        for (long i = 0; i < n; ++i) {
            samples.push_back(pcm[0][i]);
            samples.push_back(right[i]);
        }
    }
    return samples;
}

}  // namespace

Ref<AudioSource> Decoder::load(const std::string& id) {
    if (auto cached = clips_.find(id); cached != clips_.end()) return cached->second;
    auto found = Assets::filePath(id);
    if (!found) return silence();
    const std::string& path = *found;

    AudioStream::File file(new OggVorbis_File{});
    if (ov_fopen(path.c_str(), file.get()) != 0) {
        // ov_fopen leaves nothing to clear when it fails.
        delete file.release();
        if (!std::filesystem::exists(path))
            FLX_TRACE("Sound file not found: {}", path);
        else
            FLX_TRACE("Sound file is not Ogg Vorbis: {}", path);
        return silence();
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    std::int64_t frames = ov_pcm_total(file.get(), -1);
    if (!info || info->channels < 1 || info->rate <= 0 || frames <= 0) {
        FLX_TRACE("Sound file has no samples: {}", path);
        return silence();
    }
    const int rate = static_cast<int>(info->rate);
    // Ownership of the open file passes to the stream, which goes on decoding from it.
    if (frames > streamAboveSeconds * rate) return make<AudioStream>(std::move(file), rate, frames, info->channels);

    auto clip = make<AudioClip>(rate, decodeAll(file.get(), info->channels, frames));
    // The header can promise frames that decoding then fails to deliver. Returning before the
    // emplace leaves the id uncached, so a later load tries again.
    if (clip->frames() == 0) {
        FLX_TRACE("Sound file has no samples: {}", path);
        return silence();
    }
    clips_.emplace(id, clip);
    return clip;
}

}  // namespace flx
