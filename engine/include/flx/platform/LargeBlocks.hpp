#pragma once

#include <cstddef>

namespace flx {

// Memory for blocks of megabytes (decoded images, software textures), in huge pages where the
// system grants them. Filling a fresh block costs a page fault every 4 KiB, and for a large
// texture that was most of the cost of making it: with 2 MiB pages it is a few hundredths.
// Smaller blocks come from malloc.
class LargeBlocks {
public:
    static constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;

    static void* allocate(std::size_t bytes);
    // Takes blocks of either kind, and null.
    static void release(void* block);
    static void* resize(void* block, std::size_t bytes);
    // What the mapped blocks alive now take.
    static std::size_t mappedBytes();

    // Routes SDL's memory through here. SDL asks for its allocator to be set before its first
    // allocation, so a program calls this before any other SDL call; later calls do nothing.
    static void serveSdl();

    // While one lives, and once serveSdl was called, the large blocks SDL allocates on this
    // thread (a texture being made) come from here; the others stay with malloc, which reuses the
    // buffers SDL scales through every frame.
    class ForSdl {
    public:
        ForSdl();
        ~ForSdl();
        ForSdl(const ForSdl&) = delete;
        ForSdl& operator=(const ForSdl&) = delete;
    };
};

}  // namespace flx
