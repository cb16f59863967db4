/*
 * Turns a wave into a complete Ogg Vorbis stream held in memory. Samples pass in chunks through
 * the Vorbis analysis state, come out as blocks, then as packets, and are gathered into Ogg pages
 * whose bytes are appended to the result. The three header packets have to enter the stream before
 * the first audio packet.
 */
#include "audio/OggVorbis.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen::audio {
namespace {

int serialOf(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // Dropping the top bit keeps the serial number non-negative as an int.
    return int(h & 0x7FFFFFFF);
}

void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    // The page only points into memory owned by the stream, so its bytes are copied before the
    // next call on that stream.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> encodeOgg(const Wave& wave, float quality, const std::string& name) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, wave.channels(), RATE, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis encoder refused the settings for " + name);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serialOf(name));

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing without waiting for a full page lets the audio start on a fresh page, as Vorbis in
    // Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(out, page);

    const std::size_t chunk = 4096;
    const std::size_t frames = wave.frames();
    const int channels = wave.channels();
    bool done = false;
    for (std::size_t at = 0; !done;) {
        // For 10000 frames n runs 4096, 4096, 1808 and then 0.
        const std::size_t n = std::min(chunk, frames - at);
        if (n == 0) {
            // Writing zero samples tells libvorbis that the input has ended. An empty wave gets
            // here on the first pass.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (std::size_t f = 0; f < n; ++f)
                for (int c = 0; c < channels; ++c)
                    buffer[c][f] = std::clamp(wave.at(at + f, c), -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page))
                        done = true;
                }
            }
        }
        if (n == 0)
            done = true;
    }
    // Pushes out packets still waiting for a page to fill up.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(out, page);

    // Cleared in reverse order of setup, because the block refers to the dsp state and that to the
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace assetgen::audio
