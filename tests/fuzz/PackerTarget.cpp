// A sprite-sheet packer text description.
#include "AtlasTarget.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::readAtlas(data, size, "sheet.txt", &flx::AtlasFrames::fromPacker);
}
