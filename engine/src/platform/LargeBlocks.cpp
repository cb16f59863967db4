#include "flx/platform/LargeBlocks.hpp"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace flx {

namespace {

constexpr std::size_t PAGE = 4096;

struct Mapped {
    std::mutex mutex;
    // Each mapped block's length, by its start.
    std::unordered_map<void*, std::size_t> lengths;
};

Mapped& mapped() {
    // Never destroyed: SDL may free a block after static destructors ran.
    static auto* blocks = new Mapped;
    return *blocks;
}

std::size_t mappedLength(void* block) {
    Mapped& blocks = mapped();
    std::lock_guard lock(blocks.mutex);
    auto it = blocks.lengths.find(block);
    return it == blocks.lengths.end() ? 0 : it->second;
}

// Starts on a huge page's boundary, so the kernel can back it with huge pages from its start;
// the last part of a huge page, if any, gets small pages.
void* mapBlock(std::size_t bytes) {
    const std::size_t length = (bytes + PAGE - 1) / PAGE * PAGE;
    const std::size_t reserved = length + LargeBlocks::HUGE_PAGE;
    void* raw = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + LargeBlocks::HUGE_PAGE - 1) / LargeBlocks::HUGE_PAGE * LargeBlocks::HUGE_PAGE;
    if (aligned > start) munmap(raw, aligned - start);
    if (const std::size_t tail = start + reserved - (aligned + length); tail > 0) {
        munmap(reinterpret_cast<void*>(aligned + length), tail);
    }
    void* block = reinterpret_cast<void*>(aligned);
    madvise(block, length, MADV_HUGEPAGE);
    Mapped& blocks = mapped();
    std::lock_guard lock(blocks.mutex);
    blocks.lengths[block] = length;
    return block;
}

thread_local bool servingSdl = false;

void* sdlMalloc(std::size_t bytes) { return servingSdl ? LargeBlocks::allocate(bytes) : std::malloc(bytes); }

void* sdlCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    // Fresh mappings read as zeros.
    if (servingSdl && count * size >= LargeBlocks::HUGE_PAGE) return mapBlock(count * size);
    return std::calloc(count, size);
}

void* sdlRealloc(void* block, std::size_t bytes) {
    return servingSdl || (block && mappedLength(block) > 0) ? LargeBlocks::resize(block, bytes)
                                                             : std::realloc(block, bytes);
}

}  // namespace

void* LargeBlocks::allocate(std::size_t bytes) { return bytes >= HUGE_PAGE ? mapBlock(bytes) : std::malloc(bytes); }

void LargeBlocks::release(void* block) {
    if (!block) return;
    std::size_t length = 0;
    {
        Mapped& blocks = mapped();
        std::lock_guard lock(blocks.mutex);
        if (auto it = blocks.lengths.find(block); it != blocks.lengths.end()) {
            length = it->second;
            blocks.lengths.erase(it);
        }
    }
    if (length > 0) {
        munmap(block, length);
    } else {
        std::free(block);
    }
}

void* LargeBlocks::resize(void* block, std::size_t bytes) {
    const std::size_t length = block ? mappedLength(block) : 0;
    if (length == 0 && bytes < HUGE_PAGE) return std::realloc(block, bytes);
    void* moved = allocate(bytes);
    if (moved && block) {
        std::memcpy(moved, block, std::min(bytes, length > 0 ? length : malloc_usable_size(block)));
        release(block);
    }
    return moved;
}

// Safe to install at any time: a block SDL had from malloc before goes back to free.
LargeBlocks::ForSdl::ForSdl() {
    static const bool installed = SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, release) == 0;
    servingSdl = installed;
}

LargeBlocks::ForSdl::~ForSdl() { servingSdl = false; }

}  // namespace flx
