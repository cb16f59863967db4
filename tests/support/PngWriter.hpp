/*
 * Builds small PNG images in memory, byte by byte, so that a decoder can be tested on known input.
 * writePng makes raw bytes from a formula, filters them row by row, compresses the result with
 * zlib and wraps it in chunks through the detail helpers. Nothing here validates the arguments, so
 * a caller can also describe an image whose header and data disagree.
 */
#pragma once

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// The buffer starts at the worst-case size and shrinks to the byte count that the compressor
// returns.
inline Bytes zlib(const Bytes& raw) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    Bytes compressed(libdeflate_zlib_compress_bound(compressor, raw.size()));
    compressed.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);
    return compressed;
}

namespace detail {

// Appends the most significant byte first, as PNG stores its integers: 0x00000102 becomes 0, 0, 1,
// 2.
inline void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// The type must have at least four characters, as exactly four are read. The length field counts
// the data alone, while the CRC covers type and data, which is why the two are joined in body
// first.
inline void chunk(Bytes& png, const char* type, const Bytes& data) {
    putBigEndian(png, std::uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    putBigEndian(png, libdeflate_crc32(0, body.data(), body.size()));
}

// Here a is the byte to the left, b the one above and c the one above left. In case 4 ties prefer
// a, then b: for a=10, b=20, c=15, p is 15, the distances are 5, 5 and 0, and c is returned.
inline std::uint8_t predictor(int filter, int a, int b, int c) {
    switch (filter) {
    case 1: return std::uint8_t(a);
    case 2: return std::uint8_t(b);
    case 3: return std::uint8_t((a + b) / 2);
    case 4: {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
    }
    default: return 0;
    }
}

}  // namespace detail

// The two fields must agree by the PNG rules, for example color type 2 with 3 channels or 6 with
// 4; nothing derives one from the other.
struct PngKind {
    int colorType;
    int channels;
};

// A PNG whose rows take the five filters in turn, over bytes that vary in every channel.
inline Bytes writePng(int width, int height, PngKind kind, const Bytes& extraChunk = {}, const char* extraType = nullptr,
                    int bitDepth = 8, int interlace = 0) {
    // Rows hold one byte per channel whatever bitDepth says; bitDepth and interlace reach the
    // header and leave the pixel data unchanged.
    const std::size_t stride = std::size_t(width) * kind.channels;
    Bytes raw(stride * height);
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = std::uint8_t(i * 37 + (i / stride) * 11 + (i % 5) * 53);
    Bytes filtered;
    for (int y = 0; y < height; ++y) {
        const int filter = y % 5;
        filtered.push_back(std::uint8_t(filter));
        for (std::size_t x = 0; x < stride; ++x) {
            // Neighbours outside the image count as 0, as the PNG filters require. They are taken
            // from raw, not from filtered, because a decoder predicts from bytes it has already
            // restored.
            const int a = x >= std::size_t(kind.channels) ? raw[y * stride + x - kind.channels] : 0;
            const int b = y > 0 ? raw[(y - 1) * stride + x] : 0;
            const int c = y > 0 && x >= std::size_t(kind.channels) ? raw[(y - 1) * stride + x - kind.channels] : 0;
            // The difference wraps modulo 256: a raw 5 with a prediction of 10 is stored as 251,
            // and adding 10 gives 5 again.
            filtered.push_back(std::uint8_t(raw[y * stride + x] - detail::predictor(filter, a, b, c)));
        }
    }
    const Bytes compressed = zlib(filtered);

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    detail::putBigEndian(header, std::uint32_t(width));
    detail::putBigEndian(header, std::uint32_t(height));
    header.insert(header.end(), {std::uint8_t(bitDepth), std::uint8_t(kind.colorType), 0, 0, std::uint8_t(interlace)});
    detail::chunk(png, "IHDR", header);
    // An extra chunk lands between IHDR and IDAT, where a palette or transparency chunk has to
    // stand. Without extraType, extraChunk is ignored.
    if (extraType) detail::chunk(png, extraType, extraChunk);
    // Split in two, as writers split long data.
    const std::size_t half = compressed.size() / 2;
    // Both chunks carry one continuous zlib stream, so a decoder has to join them before
    // inflating; 101 bytes split into 50 and 51.
    detail::chunk(png, "IDAT", Bytes(compressed.begin(), compressed.begin() + long(half)));
    detail::chunk(png, "IDAT", Bytes(compressed.begin() + long(half), compressed.end()));
    detail::chunk(png, "IEND", {});
    return png;
}

}  // namespace testsupport
