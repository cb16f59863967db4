/*
 * Makes PNG files, sound and broken, and pairs them with the verdict expected of flx::PngReader.
 * Some cases take a file apart with chunksOf and join it with pngOf, which writes fresh checksums,
 * so only the content is wrong. Others change or cut the raw bytes, where a length, a checksum or
 * the end of the file itself should be wrong.
 */
#pragma once

#include "PngWriter.hpp"

#include "flx/render/PngReader.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct PngChunk {
    std::string type;
    // The payload alone; length and checksum are not kept, as pngOf writes them anew.
    Bytes data;
};

// The chunks of a well-formed PNG, and back.
inline std::vector<PngChunk> chunksOf(const Bytes& png) {
    std::vector<PngChunk> chunks;
    // Starts after the 8-byte signature. A chunk takes 12 bytes beside its data, for length, type
    // and checksum, so the 13-byte IHDR at 8 puts the next chunk at 8 + 12 + 13 = 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length =
            std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 | std::size_t(png[at + 2]) << 8 | png[at + 3];
        chunks.push_back({std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8),
                          Bytes(png.begin() + long(at) + 8, png.begin() + long(at + 8 + length))});
        at += 12 + length;
    }
    return chunks;
}

inline Bytes pngOf(const std::vector<PngChunk>& chunks) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const PngChunk& chunk : chunks) detail::chunk(png, chunk.type.c_str(), chunk.data);
    return png;
}

// A header claiming the size, over a few bytes of image data.
inline Bytes claiming(std::uint32_t width, std::uint32_t height) {
    Bytes header;
    detail::putBigEndian(header, width);
    detail::putBigEndian(header, height);
    // 8 bits a channel, colour type 6 (RGBA), not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    return pngOf({{"IHDR", header}, {"IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01}}, {"IEND", {}}});
}

// The image data as one chunk, changed by `change`, with its checksum made right again.
template <typename Change>
Bytes withImageData(const Bytes& png, Change change) {
    std::vector<PngChunk> kept;
    Bytes data;
    for (const PngChunk& chunk : chunksOf(png)) {
        if (chunk.type != "IDAT") {
            // An empty IDAT holds the place before IEND and is filled once the data is joined and
            // changed, so the input needs an IEND chunk.
            if (chunk.type == "IEND") kept.push_back({"IDAT", {}});
            kept.push_back(chunk);
        } else {
            // Several IDAT chunks carry one zlib stream; joined, they let `change` work on the
            // whole of it.
            data.insert(data.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    change(data);
    std::find_if(kept.begin(), kept.end(), [](const PngChunk& chunk) { return chunk.type == "IDAT"; })->data = data;
    return pngOf(kept);
}

inline Bytes without(const Bytes& png, const std::string& type) {
    std::vector<PngChunk> chunks = chunksOf(png);
    std::erase_if(chunks, [&](const PngChunk& chunk) { return chunk.type == type; });
    return pngOf(chunks);
}

// An RGBA PNG in the seven passes of interlacing, its rows unfiltered.
inline Bytes writeInterlacedPng(int width, int height) {
    struct Pass {
        int x, y, dx, dy;
    };
    Bytes rows;
    for (const Pass& pass : {Pass{0, 0, 8, 8}, Pass{4, 0, 8, 8}, Pass{0, 4, 4, 8}, Pass{2, 0, 4, 4}, Pass{0, 2, 2, 4},
                             Pass{1, 0, 2, 2}, Pass{0, 1, 1, 2}}) {
        // A pass without columns has no rows in the data, so no filter bytes may be written for
        // it.
        if (pass.x >= width) continue;
        for (int y = pass.y; y < height; y += pass.dy) {
            rows.push_back(0);
            for (int x = pass.x; x < width; x += pass.dx) {
                // Red follows the column and green the row, so a misplaced pixel shows. The
                // products fit a byte up to index 12, where they reach 240.
                rows.insert(rows.end(), {std::uint8_t(x * 20), std::uint8_t(y * 20), 90, 255});
            }
        }
    }
    Bytes header;
    detail::putBigEndian(header, std::uint32_t(width));
    detail::putBigEndian(header, std::uint32_t(height));
    // The final 1 declares Adam7, the order in which the rows were laid out above.
    header.insert(header.end(), {8, 6, 0, 0, 1});
    return pngOf({{"IHDR", header}, {"IDAT", zlib(rows)}, {"IEND", {}}});
}

inline Bytes cutTo(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

struct PngCase {
    std::string name;
    Bytes png;
    flx::PngReader::Verdict verdict;
    // Whether some decoder shows it; otherwise the placeholder stands in.
    bool shows;
};

// What a reader of pictures meets beyond our generator's files: damaged, cut short or claiming
// too much, and the sound kinds only SDL_image reads.
inline std::vector<PngCase> pngCases() {
    using Verdict = flx::PngReader::Verdict;
    // rows is rounded down, so side × rows stays within MAX_PIXELS and side × (rows + 1) goes past
    // it. With 1000 pixels and a side of 300, rows would be 3, giving 900 and 1200.
    constexpr std::uint32_t side = flx::PngReader::MAX_SIDE, rows = flx::PngReader::MAX_PIXELS / side;
    const PngKind rgb{2, 3}, rgba{6, 4}, palette{3, 1};
    Bytes colors(256 * 3);
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = std::uint8_t(i * 7);
    const Bytes plain = writePng(12, 10, rgba);
    // A tEXt chunk holds a keyword, a zero byte, then the text.
    Bytes text{'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    for (char letter : std::string("a longer note")) text.push_back(std::uint8_t(letter));
    Bytes lengthPastTheEnd = plain;
    // Offset 33 is the high byte of the length, so the chunk now claims at least 0x7F000000 bytes.
    lengthPastTheEnd[33] = 0x7F;  // the first image data chunk's length
    Bytes badChecksum = plain;
    badChecksum[33 + 8 + chunksOf(plain)[1].data.size()] ^= 0x01;  // the first image data chunk's checksum
    // Begins past the two-byte zlib header. The chunk checksum is right again afterwards, so the
    // damage lies in the compressed stream alone.
    Bytes damagedData = withImageData(plain, [](Bytes& data) {
        for (std::size_t i = 4; i < data.size(); i += 7) data[i] ^= 0x5A;
    });
    const Bytes interlaced = writeInterlacedPng(12, 10);
    // A cut at 43 keeps the 33 bytes of signature and IHDR, then the next chunk's length, type and
    // first two data bytes. Dropping the last 12 bytes removes exactly the empty IEND.
    return {
        {"2147483647 x 1", claiming(2147483647, 1), Verdict::tooLarge, false},
        {"30000 x 30000", claiming(30000, 30000), Verdict::tooLarge, false},
        {"a side past the limit", claiming(side + 1, 1), Verdict::tooLarge, false},
        {"pixels past the limit", claiming(side, rows + 1), Verdict::tooLarge, false},
        {"at the limits, data missing", claiming(side, rows), Verdict::damaged, false},
        {"zero size", claiming(0, 10), Verdict::damaged, false},
        {"cut in its tRNS chunk", cutTo(writePng(8, 8, rgb, {0, 0, 0, 0, 0, 0}, "tRNS"), 43), Verdict::damaged, false},
        {"cut in its tEXt chunk", cutTo(writePng(8, 8, rgba, text, "tEXt"), 43), Verdict::damaged, false},
        {"a chunk length past the end", lengthPastTheEnd, Verdict::damaged, false},
        {"no end chunk", cutTo(plain, plain.size() - 12), Verdict::damaged, false},
        {"bad checksum", badChecksum, Verdict::damaged, false},
        {"truncated image data", withImageData(plain, [](Bytes& data) { data.resize(data.size() / 2); }),
         Verdict::damaged, false},
        {"damaged image data", damagedData, Verdict::damaged, false},
        {"palette without PLTE", without(writePng(8, 8, palette, colors, "PLTE"), "PLTE"),
         Verdict::otherKind, false},
        {"interlaced, its data cut short",
         withImageData(interlaced, [](Bytes& data) { data.resize(data.size() / 2); }), Verdict::otherKind, false},
        {"interlaced", interlaced, Verdict::otherKind, true},
        {"16 bits", writePng(12, 10, PngKind{6, 8}, {}, nullptr, 16), Verdict::otherKind, true},
        {"palette", writePng(8, 8, palette, colors, "PLTE"), Verdict::otherKind, true},
    };
}

}  // namespace testsupport
