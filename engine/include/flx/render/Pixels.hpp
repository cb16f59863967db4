#pragma once

#include "flx/platform/LargeBlocks.hpp"

#include <cstdint>
#include <memory>
#include <new>

namespace flx {

struct ReleasePixels {
    void operator()(std::uint32_t* pixels) const { LargeBlocks::release(pixels); }
};

// An image's pixels, 0xAARRGGBB row by row, uninitialised when made.
using Pixels = std::unique_ptr<std::uint32_t[], ReleasePixels>;

inline Pixels allocatePixels(std::size_t count) {
    auto* block = static_cast<std::uint32_t*>(LargeBlocks::allocate(count * sizeof(std::uint32_t)));
    if (!block) throw std::bad_alloc();
    return Pixels(block);
}

}  // namespace flx
