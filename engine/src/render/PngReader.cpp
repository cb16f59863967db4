/*
 * Reads PNGs of 8 bits a channel, not interlaced and without a palette, into ARGB pixels, and
 * sorts all other input by verdict. The size alone needs just the first bytes. A full read checks
 * the header, walks all the chunks up to the end mark, inflates the joined image data, then
 * unfilters and widens it row by row. Working memory is local or per thread, so several threads
 * can read at once.
 */
#include "flx/render/PngReader.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace flx {

namespace {

constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate makes at most 258 bytes of two bits: less data than this cannot fill the rows.
constexpr std::size_t MOST_INFLATED_PER_BYTE = 1032;

enum ColorType : std::uint8_t { GREY = 0, RGB = 2, PALETTE = 3, GREY_ALPHA = 4, RGBA = 6 };

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    // PNG stores its numbers with the highest byte first. The casts come before the shifts because
    // a byte of 0x80 or more moved up 24 bits does not fit a signed int.
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

bool isChunk(const std::uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof SIGNATURE && std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) == 0;
}

// A chunk's checksum covers its type and its data.
bool checksumHolds(const std::uint8_t* chunk, std::size_t length) {
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum. With 13 bytes of data
    // the checksum starts at byte 21. The caller makes sure that length + 12 bytes are there.
    return bigEndian(chunk + 8 + length) == libdeflate_crc32(0, chunk + 4, length + 4);
}

int bytesPerPixel(std::uint8_t colorType) {
    switch (colorType) {
    case GREY: return 1;
    case GREY_ALPHA: return 2;
    case RGB: return 3;
    case RGBA: return 4;
    // Zero marks a palette or an unknown type, which headerOf takes as not read here.
    default: return 0;
    }
}

bool validDepth(std::uint8_t colorType, std::uint8_t bitDepth) {
    switch (colorType) {
    case GREY: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case PALETTE: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case RGB:
    case GREY_ALPHA:
    case RGBA: return bitDepth == 8 || bitDepth == 16;
    default: return false;
    }
}

struct Header {
    PngReader::Verdict verdict = PngReader::Verdict::damaged;
    PngReader::Size size;
    std::uint8_t colorType = 0;
};

// The verdict on a PNG's header alone: read when it is of the kind read here.
Header headerOf(std::span<const std::uint8_t> bytes) {
    using Verdict = PngReader::Verdict;
    // What follows reads 33 bytes: 8 of signature and 25 of the IHDR chunk. An empty Header stands
    // for damaged.
    if (bytes.size() < PngReader::HEADER_BYTES) return {};
    const std::uint8_t* chunk = bytes.data() + 8;
    if (bigEndian(chunk) != 13 || !isChunk(chunk + 4, "IHDR") || !checksumHolds(chunk, 13)) return {};
    const std::uint8_t* data = chunk + 8;
    // Kept in 64 bits until the limits are checked, since a size from the file may not fit an int.
    const std::uint64_t width = bigEndian(data);
    const std::uint64_t height = bigEndian(data + 4);
    const std::uint8_t bitDepth = data[8], colorType = data[9], interlace = data[12];
    if (width == 0 || height == 0 || !validDepth(colorType, bitDepth) || data[10] != 0 || data[11] != 0 ||
        interlace > 1) {
        return {};
    }
    // The limits come before the kind, so a PNG that is too large gets that verdict whatever its
    // depth or interlacing.
    if (!PngReader::withinLimits(width, height)) return {Verdict::tooLarge, {}, 0};
    const bool ours = bitDepth == 8 && interlace == 0 && bytesPerPixel(colorType) > 0;
    return {ours ? Verdict::read : Verdict::otherKind, {int(width), int(height)}, colorType};
}

// Owns the libdeflate handle; copying is off because two owners would free it twice.
struct Decompressor {
    Decompressor() : handle(libdeflate_alloc_decompressor()) {}
    ~Decompressor() { libdeflate_free_decompressor(handle); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    libdeflate_decompressor* handle;
};

// The filters that follow the pixel to the left run one pixel at a time, every channel at once.
template <std::size_t Pixel>
std::uint32_t load(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    // Copies exactly one pixel, at any alignment. With 3 channels the fourth byte stays zero, and
    // nothing past the row is read.
    std::memcpy(&value, bytes, Pixel);
    return value;
}

template <std::size_t Pixel>
void store(std::uint8_t* bytes, std::uint32_t value) {
    std::memcpy(bytes, &value, Pixel);
}

// Bytewise sums without carries between the channels.
std::uint32_t addBytes(std::uint32_t x, std::uint32_t y) {
    // The low 7 bits of each byte are added on their own, and the top bits are put in by xor,
    // which cannot carry. For 0xFF + 0x01: 0x7F + 0x01 = 0x80, and xor with 0x80 gives 0x00, with
    // the next channel untouched.
    return ((x & 0x7F7F7F7Fu) + (y & 0x7F7F7F7Fu)) ^ ((x ^ y) & 0x80808080u);
}

template <std::size_t Pixel>
void unfilterSub(const std::uint8_t* __restrict in, std::uint8_t* __restrict row, std::size_t length) {
    // PNG counts the pixel before the row as zeros.
    std::uint32_t left = 0;
    for (std::size_t x = 0; x < length; x += Pixel) {
        left = addBytes(load<Pixel>(in + x), left);
        store<Pixel>(row + x, left);
    }
}

#if defined(__SSE2__)
// Each channel gets 16 bits, since the differences taken in unfilterPaeth are signed and reach
// 510.
__m128i widen(std::uint32_t bytes) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(bytes)), _mm_setzero_si128()); }

__m128i absolute(__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x)); }

__m128i choose(__m128i when, __m128i then, __m128i otherwise) {
    // Works as a choice per channel only if each lane of the mask is all ones or all zeros, as the
    // comparisons make it.
    return _mm_or_si128(_mm_and_si128(when, then), _mm_andnot_si128(when, otherwise));
}

template <std::size_t Pixel>
void unfilterPaeth(const std::uint8_t* __restrict in, std::uint8_t* __restrict row,
                   const std::uint8_t* __restrict above, std::size_t length) {
    const __m128i low = _mm_set1_epi16(0xFF);
    // a is the pixel to the left, b the one above and c the one above left; a and c are zeros
    // before the row starts.
    __m128i a = _mm_setzero_si128();
    __m128i c = _mm_setzero_si128();
    for (std::size_t x = 0; x < length; x += Pixel) {
        const __m128i b = widen(load<Pixel>(above + x));
        __m128i pa = _mm_sub_epi16(b, c);
        __m128i pb = _mm_sub_epi16(a, c);
        // The estimate is a + b - c, so its distance to a is b - c, to b is a - c, and to c the
        // sum of these two. The sum has to be taken before the signs are dropped.
        __m128i pc = absolute(_mm_add_epi16(pa, pb));
        pa = absolute(pa);
        pb = absolute(pb);
        const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        // On a tie a goes before b and b before c; PNG fixes this order, and another would give
        // wrong pixels.
        const __m128i nearest =
            choose(_mm_cmpeq_epi16(pa, smallest), a, choose(_mm_cmpeq_epi16(pb, smallest), b, c));
        // Sums wrap at 256, so 200 + 100 becomes 44. Without the mask the packing below would
        // clamp it to 255.
        a = _mm_and_si128(_mm_add_epi16(widen(load<Pixel>(in + x)), nearest), low);
        store<Pixel>(row + x, std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(a, a))));
        // The pixel above this one is the one above left of the next.
        c = b;
    }
}
#else
int paeth(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    // For a = 10, b = 20, c = 12 the distances are 8, 2 and 6, so b is chosen. Ties prefer a, then
    // b, as PNG requires.
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

template <std::size_t Pixel>
void unfilterPaeth(const std::uint8_t* __restrict in, std::uint8_t* __restrict row,
                   const std::uint8_t* __restrict above, std::size_t length) {
    // The first pixel has nothing to its left, and with a and c at zero the choice always comes
    // out as the byte above.
    for (std::size_t x = 0; x < Pixel; ++x) row[x] = std::uint8_t(in[x] + above[x]);
    for (std::size_t x = Pixel; x < length; ++x) {
        row[x] = std::uint8_t(in[x] + paeth(row[x - Pixel], above[x], above[x - Pixel]));
    }
}
#endif

// Undoes one row's filter into `row`, given the row above (zeros for the first).
template <std::size_t Pixel>
bool unfilter(std::uint8_t filter, const std::uint8_t* __restrict in, std::uint8_t* __restrict row,
              const std::uint8_t* __restrict above, std::size_t length) {
    switch (filter) {
    case 0: std::memcpy(row, in, length); return true;
    case 1: unfilterSub<Pixel>(in, row, length); return true;
    case 2:
        for (std::size_t x = 0; x < length; ++x) row[x] = std::uint8_t(in[x] + above[x]);
        return true;
    case 3:
        for (std::size_t x = 0; x < Pixel; ++x) row[x] = std::uint8_t(in[x] + (above[x] >> 1));
        // The sum is made in int, so two bytes of 255 average to 255 and do not wrap before the
        // shift.
        for (std::size_t x = Pixel; x < length; ++x) row[x] = std::uint8_t(in[x] + ((row[x - Pixel] + above[x]) >> 1));
        return true;
    case 4: unfilterPaeth<Pixel>(in, row, above, length); return true;
    // PNG defines filters 0 to 4; for any other number read() refuses the file.
    default: return false;
    }
}

bool unfilter(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* row, const std::uint8_t* above,
              std::size_t length, std::size_t pixel) {
    // Turns the pixel size into a template argument once per row, so the loops inside work with a
    // constant. The size has to be 1 to 4.
    switch (pixel) {
    case 1: return unfilter<1>(filter, in, row, above, length);
    case 2: return unfilter<2>(filter, in, row, above, length);
    case 3: return unfilter<3>(filter, in, row, above, length);
    default: return unfilter<4>(filter, in, row, above, length);
    }
}

void toArgb(std::uint8_t colorType, const std::uint8_t* row, std::uint32_t* out, std::size_t width) {
    switch (colorType) {
    case RGBA:
        for (std::size_t x = 0; x < width; ++x, row += 4) {
            // PNG keeps the bytes as red, green, blue, alpha; the result has alpha on top and blue
            // lowest.
            out[x] = std::uint32_t(row[3]) << 24 | std::uint32_t(row[0]) << 16 | std::uint32_t(row[1]) << 8 | row[2];
        }
        break;
    case RGB:
        for (std::size_t x = 0; x < width; ++x, row += 3) {
            out[x] = 0xFF000000u | std::uint32_t(row[0]) << 16 | std::uint32_t(row[1]) << 8 | row[2];
        }
        break;
    case GREY_ALPHA:
        // The factor repeats the grey in all three colours: 0x80 becomes 0x808080.
        for (std::size_t x = 0; x < width; ++x, row += 2) out[x] = std::uint32_t(row[1]) << 24 | row[0] * 0x010101u;
        break;
    default:
        for (std::size_t x = 0; x < width; ++x) out[x] = 0xFF000000u | row[x] * 0x010101u;
        break;
    }
}

}  // namespace

std::optional<PngReader::Size> PngReader::size(std::span<const std::uint8_t> header) {
    if (!isPng(header)) return std::nullopt;
    const Header found = headerOf(header);
    if (found.verdict != Verdict::read && found.verdict != Verdict::otherKind) return std::nullopt;
    return found.size;
}

PngReader::Result PngReader::read(std::span<const std::uint8_t> file) {
    // Anything that is not a PNG counts as another kind and not as damaged, so the caller can try
    // another decoder.
    if (!isPng(file)) return {Verdict::otherKind, std::nullopt};
    const Header header = headerOf(file);
    if (header.verdict != Verdict::read && header.verdict != Verdict::otherKind) return {header.verdict, std::nullopt};

    // Every chunk, whole and as written, up to the end: a file cut short anywhere is refused here.
    bool ours = header.verdict == Verdict::read;
    std::vector<std::uint8_t> compressed;
    for (std::size_t at = 8;;) {
        // Even an empty chunk takes 12 bytes. at never passes the end, since each length is
        // checked before it is added, so the subtraction cannot wrap.
        if (file.size() - at < 12) return {};
        const std::uint8_t* chunk = file.data() + at;
        const std::size_t length = bigEndian(chunk);
        // The length is compared with the bytes left, not added to at first, and the checksum is
        // read only once it is known to lie within the file.
        if (length > file.size() - at - 12 || !checksumHolds(chunk, length)) return {};
        // Bit 0x20 makes a letter lower case; a first letter without it marks a chunk that a
        // reader must understand.
        const std::uint8_t* type = chunk + 4;
        if (isChunk(type, "IEND")) break;
        if (isChunk(type, "IDAT")) {
            // The image data may be split over several chunks at any byte; only joined do they
            // form one zlib stream.
            if (ours) compressed.insert(compressed.end(), chunk + 8, chunk + 8 + length);
        } else if (isChunk(type, "tRNS") || (!isChunk(type, "IHDR") && !(type[0] & 0x20))) {
            // A transparent colour, a palette, or a critical chunk we do not know.
            ours = false;
        }
        at += 12 + length;
    }
    // Decided after the walk, so a file of another kind also has to be whole to get this verdict.
    if (!ours) return {Verdict::otherKind, std::nullopt};

    // The filtered rows are inflated into the far end of the result, so each row can be
    // unfiltered and widened into place without overtaking the rows still to read.
    const std::size_t width = std::size_t(header.size.width);
    const std::size_t height = std::size_t(header.size.height);
    const std::size_t pixel = std::size_t(bytesPerPixel(header.colorType));
    const std::size_t stride = width * pixel;
    // Each row is stored with one byte in front that names its filter.
    const std::size_t filtered = height * (stride + 1);
    // Comes before the allocation, so a few bytes that claim a large picture cost no memory for
    // it.
    if (compressed.size() < filtered / MOST_INFLATED_PER_BYTE) return {};
    // With 4 channels the filter bytes make the rows larger than the pixels. An RGBA picture 1
    // wide and 10 high has 40 bytes of pixels but 50 of rows; that rounds up to 13 values, or 52
    // bytes, and the rows start at byte 2.
    const std::size_t total = std::max(width * height * 4, filtered);
    Image image{header.size, allocatePixels((total + 3) / 4)};
    std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(image.pixels.get());
    std::uint8_t* rows = bytes + (total + 3) / 4 * 4 - filtered;

    // One decompressor cannot serve two calls at once, so each thread keeps its own and uses it
    // again for the next picture.
    thread_local Decompressor decompressor;
    // With null in place of a size to report, libdeflate accepts only data that inflates to
    // exactly this many bytes; too little is a failure as well.
    if (libdeflate_zlib_decompress(decompressor.handle, compressed.data(), compressed.size(), rows, filtered,
                                   nullptr) != LIBDEFLATE_SUCCESS) {
        return {};
    }
    // Room for two unfiltered rows. The filters need the row above in the file's own layout, which
    // the widened pixels no longer have.
    std::vector<std::uint8_t> scratch(stride * 2);
    std::uint8_t* current = scratch.data();
    std::uint8_t* above = scratch.data() + stride;
    std::fill(above, above + stride, 0);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = rows + y * (stride + 1);
        if (!unfilter(in[0], in + 1, current, above, stride, pixel)) return {};
        // This may overwrite the filtered bytes of the same row, which is why the row was
        // unfiltered into scratch first.
        toArgb(header.colorType, current, image.pixels.get() + y * width, width);
        // The row just made becomes the one above, and the older one is overwritten next.
        std::swap(current, above);
    }
    return {Verdict::read, std::move(image)};
}

}  // namespace flx
