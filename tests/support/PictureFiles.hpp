/*
 * Writes one picture as various kinds of image file and tells what a decoder should then show.
 * pictureFile picks the writer: SDL saves BMP and JPEG, while scanlines and png assemble the PNG
 * kinds from PngWriter's chunks. pictureFileKinds lists the properties of each kind, and shownAs
 * uses them to turn a source pixel into the expected one, which a decoded channel may miss by the
 * kind's slack.
 */
#pragma once

#include "PngWriter.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// A picture, 0xAARRGGBB row by row.
struct Picture {
    int width = 0;
    int height = 0;
    // Holds width × height values without padding between rows; the pixel at x, y is pixels[y ×
    // width + x]. Both saved and scanlines rely on this.
    std::vector<std::uint32_t> pixels;
};

// The kinds of file a player may put under a picture's name, as other programs write them.
enum class PictureFile {
    Bmp,            // 24 bits, no alpha
    BmpWithAlpha,   // 32 bits
    Jpeg,
    PngPalette,     // 8-bit indices, a transparent entry
    Png16Bit,       // RGBA, 16 bits a channel
    PngInterlaced,  // RGBA, Adam7
    PngGrey4Bit,
    PngGreyAlpha,
    Text,           // not a picture at all
    Empty,
};

struct PictureFileKind {
    PictureFile file;
    const char* name;
    // What the file holds of a picture: alpha, and colour or only grey.
    bool alpha;
    bool grey;
    // How far a channel may decode from what was written.
    int slack;
    bool readable = true;
};

// One row for each PictureFile value; a new value needs a row here and a case in pictureFile. The
// slack for 4-bit grey covers the loss of the low four bits: 200 is stored as 12 and decodes to 12
// × 17 = 204, while 15 is stored as 0.
inline const std::vector<PictureFileKind>& pictureFileKinds() {
    static const std::vector<PictureFileKind> kinds{
        {PictureFile::Bmp, "BMP", false, false, 0},
        {PictureFile::BmpWithAlpha, "BMP with alpha", true, false, 0},
        {PictureFile::Jpeg, "JPEG", false, false, 12},
        {PictureFile::PngPalette, "PNG with a palette", true, false, 0},
        {PictureFile::Png16Bit, "PNG of 16 bits", true, false, 0},
        {PictureFile::PngInterlaced, "interlaced PNG", true, false, 0},
        {PictureFile::PngGrey4Bit, "grey PNG of 4 bits", false, true, 17},
        {PictureFile::PngGreyAlpha, "grey PNG with alpha", true, true, 1},
        {PictureFile::Text, "text", false, false, 0, false},
        {PictureFile::Empty, "empty file", false, false, 0, false},
    };
    return kinds;
}

// The plain mean of the three channels, rounded down: pure red gives 255 / 3 = 85. The grey PNG
// writers and shownAs share it, which keeps file and expectation in step.
inline std::uint8_t greyOf(std::uint32_t argb) {
    return std::uint8_t(((argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF)) / 3);
}

// What a readable file of the kind shows of a pixel: the colour as grey where it keeps no colour,
// opaque where it keeps no alpha.
inline std::uint32_t shownAs(const PictureFileKind& kind, std::uint32_t argb) {
    // For 0x80FF0000 the grey PNG with alpha gives 0x80555555 and the JPEG 0xFFFF0000.
    const std::uint32_t alpha = kind.alpha ? argb >> 24 : 0xFF;
    if (!kind.grey) return alpha << 24 | (argb & 0xFFFFFF);
    const std::uint32_t grey = greyOf(argb);
    return alpha << 24 | grey << 16 | grey << 8 | grey;
}

namespace detail {

inline std::uint8_t channel(std::uint32_t argb, int shift) { return std::uint8_t(argb >> shift & 0xFF); }


// Rows of `sample(x, y)` bytes, unfiltered, in Adam7's seven passes when interlaced.
// Samples of fewer than 8 bits are packed into bytes; one a pixel then.
template <typename Sample>
Bytes scanlines(const Picture& picture, bool interlaced, int bitsPerPixel, Sample sample) {
    struct Pass {
        int x, y, dx, dy;
    };
    // A pass is its first column and row, then the steps across and down. Without interlacing a
    // single pass visits the pixels in plain order.
    const std::vector<Pass> passes = interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                                : std::vector<Pass>{{0, 0, 1, 1}};
    Bytes raw;
    for (const Pass& pass : passes) {
        for (int y = pass.y; y < picture.height; y += pass.dy) {
            // A pass that starts right of the picture adds no rows, not even their filter bytes:
            // at width 3 the pass from column 4 leaves nothing.
            if (pass.x >= picture.width) break;
            raw.push_back(0);
            Bytes row;
            int bits = 0;
            for (int x = pass.x; x < picture.width; x += pass.dx) {
                for (std::uint8_t byte : sample(picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)])) {
                    if (bitsPerPixel >= 8) {
                        row.push_back(byte);
                        continue;
                    }
                    if (bits % 8 == 0) row.push_back(0);
                    // Fills a byte from its high bits down. At 4 bits the first sample is shifted
                    // by 4 and the second by 0, so 0xA then 0x3 make 0xA3. A sample must fit in
                    // bitsPerPixel; an odd last one leaves the low bits zero.
                    row.back() |= std::uint8_t(byte << (8 - bitsPerPixel - bits % 8));
                    bits += bitsPerPixel;
                }
            }
            raw.insert(raw.end(), row.begin(), row.end());
        }
    }
    return raw;
}

inline Bytes png(const Picture& picture, int colorType, int bitDepth, bool interlaced, const Bytes& rows,
                 const std::vector<std::pair<const char*, Bytes>>& chunks = {}) {
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBigEndian(header, std::uint32_t(picture.width));
    putBigEndian(header, std::uint32_t(picture.height));
    // Bit depth, colour type, compression method, filter method, interlace method.
    header.insert(header.end(), {std::uint8_t(bitDepth), std::uint8_t(colorType), 0, 0, std::uint8_t(interlaced)});
    chunk(file, "IHDR", header);
    // These keep the caller's order and stand before IDAT, where PNG wants PLTE and then tRNS.
    for (const auto& [type, data] : chunks) chunk(file, type, data);
    chunk(file, "IDAT", zlib(rows));
    chunk(file, "IEND", {});
    return file;
}

inline Bytes rgba(std::uint32_t argb) { return {channel(argb, 16), channel(argb, 8), channel(argb, 0), channel(argb, 24)}; }

inline Bytes saved(const Picture& picture, bool alpha, int (*save)(SDL_Surface*, SDL_RWops*)) {
    // Wraps the pixels without copying them, hence the const_cast. The conversion makes its own
    // copy, so this surface can be freed straight after it.
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(argb, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(argb);
    // A memory stream cannot grow, so room is set aside first: four bytes a pixel and 4096 more
    // for headers.
    Bytes bytes(std::size_t(picture.width) * std::size_t(picture.height) * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    const bool written = surface && save(surface, out) == 0;
    // The stream's position is the length written, and has to be read before the stream is closed.
    bytes.resize(std::size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!written) throw std::runtime_error(std::string("could not write a test picture: ") + SDL_GetError());
    return bytes;
}

}  // namespace detail

// The picture written as a file of the kind; a palette holds at most 256 colours.
inline Bytes pictureFile(const Picture& picture, PictureFile file) {
    using namespace detail;
    switch (file) {
    case PictureFile::Bmp:
    case PictureFile::BmpWithAlpha:
        // The 0 passed to the SDL writer leaves the stream open, since saved still asks for its
        // position and closes it itself.
        return saved(picture, file == PictureFile::BmpWithAlpha, [](SDL_Surface* surface, SDL_RWops* out) {
            return SDL_SaveBMP_RW(surface, out, 0);
        });
    case PictureFile::Jpeg:
        return saved(picture, false, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, 95); });
    case PictureFile::PngPalette: {
        // Keyed on the whole 0xAARRGGBB value, so one colour at two alphas takes two entries.
        // Indices follow first appearance: red, blue, red gives 0, 1, 0.
        std::map<std::uint32_t, std::uint8_t> index;
        Bytes palette, alphas;
        for (std::uint32_t argb : picture.pixels) {
            if (index.contains(argb)) continue;
            if (index.size() == 256) throw std::runtime_error("more colours than a palette holds");
            index.emplace(argb, std::uint8_t(index.size()));
            palette.insert(palette.end(), {channel(argb, 16), channel(argb, 8), channel(argb, 0)});
            // Grows in step with palette, so entry i of tRNS is the alpha of entry i of PLTE.
            alphas.push_back(channel(argb, 24));
        }
        const Bytes rows = scanlines(picture, false, 8, [&](std::uint32_t argb) { return Bytes{index.at(argb)}; });
        return png(picture, 3, 8, false, rows, {{"PLTE", palette}, {"tRNS", alphas}});
    }
    case PictureFile::Png16Bit:
        return png(picture, 6, 16, false, scanlines(picture, false, 64, [](std::uint32_t argb) {
                       Bytes wide;
                       // Doubling the byte scales 8 bits to 16 exactly: 0x80 becomes 0x8080, and
                       // its high byte is the original value.
                       for (std::uint8_t byte : rgba(argb)) wide.insert(wide.end(), {byte, byte});
                       return wide;
                   }));
    case PictureFile::PngInterlaced:
        return png(picture, 6, 8, true, scanlines(picture, true, 32, rgba));
    case PictureFile::PngGrey4Bit:
        return png(picture, 0, 4, false, scanlines(picture, false, 4, [](std::uint32_t argb) {
                       return Bytes{std::uint8_t(greyOf(argb) >> 4)};
                   }));
    case PictureFile::PngGreyAlpha:
        return png(picture, 4, 8, false, scanlines(picture, false, 16, [](std::uint32_t argb) {
                       return Bytes{greyOf(argb), channel(argb, 24)};
                   }));
    case PictureFile::Text: {
        const std::string text = "not a picture\n";
        return Bytes(text.begin(), text.end());
    }
    case PictureFile::Empty: return {};
    }
    // Reached only by a value outside the enumerators, as the cases above return or throw.
    return {};
}

}  // namespace testsupport
