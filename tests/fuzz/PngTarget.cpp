// A picture file, read by the engine's own PNG reader. The chunk checksums are made right first,
// so that changed inputs reach past them to the header, the chunks, inflating and the filters.
#include "flx/render/PngReader.hpp"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

void fixChecksums(std::vector<std::uint8_t>& file) {
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t length = bigEndian(&file[at]);
        if (length > file.size() - at - 12) return;
        const std::uint32_t checksum = libdeflate_crc32(0, &file[at + 4], length + 4);
        for (int i = 0; i < 4; ++i) file[at + 8 + length + std::size_t(i)] = std::uint8_t(checksum >> (24 - 8 * i));
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    fixChecksums(file);
    const auto claimed = flx::PngReader::size(file);
    const auto read = flx::PngReader::read(file);
    if (read.image) {
        // What is read is the size the header gives out, within the limits.
        const flx::PngReader::Size got = read.image->size;
        if (!claimed || claimed->width != got.width || claimed->height != got.height) std::abort();
        if (got.width > flx::PngReader::MAX_SIDE || got.height > flx::PngReader::MAX_SIDE ||
            std::size_t(got.width) * std::size_t(got.height) > flx::PngReader::MAX_PIXELS) {
            std::abort();
        }
    }
    return 0;
}
