/*
 * Opens an Ogg Vorbis stream through vorbisfile, copies its channel count, rate and length, and on
 * request averages the channels into one float track. A failed open returns the default object,
 * with opened still false.
 */
#include "OggFile.hpp"

#include <vorbis/vorbisfile.h>

OggFile OggFile::read(const std::filesystem::path& path, bool decode) {
    OggFile file;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0)
        return file;
    const vorbis_info* info = ov_info(&vf, -1);
    file.opened = true;
    file.channels = info->channels;
    file.rate = info->rate;
    file.frames = ov_pcm_total(&vf, -1);
    if (decode) {
        // The length can come back negative as an error code, so it is clamped before it becomes
        // an unsigned size.
        file.mono.reserve(std::size_t(std::max(0LL, file.frames)));
        int section = 0;
        for (;;) {
            float** pcm = nullptr;
            const long n = ov_read_float(&vf, &pcm, 4096, &section);
            // Zero marks the end of the stream and negative values are errors; both end the loop.
            if (n <= 0)
                break;
            for (long i = 0; i < n; ++i) {
                float sum = 0;
                for (int c = 0; c < file.channels; ++c)
                    sum += pcm[c][i];
                file.mono.push_back(sum / float(file.channels));
            }
        }
    }
    ov_clear(&vf);
    return file;
}
