#pragma once

#include <cstddef>
#include <memory>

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

    struct Release {
        void operator()(void* block) const { LargeBlocks::release(block); }
    };
    // A block for SDL to take; none when there was no memory.
    struct Prepared {
        std::unique_ptr<void, Release> block;
        std::size_t bytes = 0;
    };
    // At least `bytes`, its pages not in memory yet.
    static Prepared reserve(std::size_t bytes);
    // Brings the pages of a block's first `bytes` into memory. Fresh memory costs a fault a page,
    // and on a virtual machine each may wait on the host (a tenth of a second for a large
    // texture): this is for threads where that costs no frame, several at once.
    static void touch(void* block, std::size_t bytes);

    // Routes SDL's memory through here. SDL asks for its allocator to be set before its first
    // allocation, so a program calls this before any other SDL call; later calls do nothing.
    static void serveSdl();

    // While one lives, and once serveSdl was called, the large blocks SDL allocates on this
    // thread (a texture being made) come from here; the others stay with malloc, which reuses the
    // buffers SDL scales through every frame.
    class ForSdl {
    public:
        ForSdl();
        // The first large block SDL asks for within that fits is the prepared one; one SDL did
        // not take is released at the end.
        explicit ForSdl(Prepared prepared);
        ~ForSdl();
        ForSdl(const ForSdl&) = delete;
        ForSdl& operator=(const ForSdl&) = delete;

    private:
        Prepared prepared_;
    };
};

}  // namespace flx
