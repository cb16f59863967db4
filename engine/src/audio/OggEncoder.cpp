/*
 * Encodes interleaved float samples into an Ogg Vorbis file in one blocking call. Chunks of
 * samples go into libvorbis, which hands back blocks and then packets; libogg gathers the packets
 * into pages, and those are appended to the file. A failed page write is remembered in ok while
 * the encoding runs on, so the clean-up at the end is still reached.
 */
#include "flx/audio/OggEncoder.hpp"

#include "flx/platform/Trace.hpp"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <algorithm>
#include <memory>

namespace flx {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool writePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool OggEncoder::write(const std::string& path, const std::vector<float>& samples, int channels,
                       int sampleRate, float quality) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        FLX_TRACE("Could not write sound file {}", path);
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, quality) != 0) {
        // Only info has been set up by now, so it is all there is to clear; the file closes
        // itself.
        vorbis_info_clear(&info);
        FLX_TRACE("Could not set up the encoder for {}", path);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    // A Vorbis stream opens with these three packets in this order. The flush after them forces
    // out a page even if it is not full, so that the audio begins on a page of its own.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(file.get(), page);

    // Counted in whole frames, so a trailing part of one is dropped: 7 samples in stereo make 3
    // frames.
    const long frames = static_cast<long>(samples.size() / channels);
    constexpr long chunk = 4096;
    long done = 0;
    bool ended = false;
    while (!ended) {
        // The last write is one of 0 frames, which marks the end of the stream.
        long n = std::min(chunk, frames - done);
        // 10000 frames go in as 4096, 4096, 1808 and then 0; with no samples the first write is
        // already the 0.
        ended = n == 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        done += n;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) ok = ok && writePage(file.get(), page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(file.get(), page);

    // Torn down in the reverse order of the set-up, since the block refers to dsp and dsp to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!ok) FLX_TRACE("Could not write sound file {}", path);
    return ok;
}

}  // namespace flx
