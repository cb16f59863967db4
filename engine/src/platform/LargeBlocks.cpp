#include "flx/platform/LargeBlocks.hpp"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace flx {

namespace {

constexpr std::size_t PAGE = 4096;

// The mapped blocks, found without a lock: the audio thread frees SDL's blocks too, and must never
// wait on a thread mapping an image. Only a free of a huge page's boundary looks here, and
// malloc's blocks seldom start on one.
class MappedBlocks {
public:
    // False when every slot is taken; the block then is not to be handed out.
    bool add(void* block, std::size_t length) {
        for (Slot& slot : slots_) {
            std::uintptr_t empty = 0;
            if (slot.start.compare_exchange_strong(empty, address(block))) {
                slot.length.store(length);
                bytes_ += length;
                return true;
            }
        }
        return false;
    }

    // The block's length, 0 for a block of malloc's.
    std::size_t lengthOf(const void* block) const {
        if (!onBoundary(block)) return 0;
        for (const Slot& slot : slots_) {
            if (slot.start.load() == address(block)) return slot.length.load();
        }
        return 0;
    }

    // The block's length, 0 for a block of malloc's; a mapped block is forgotten.
    std::size_t take(const void* block) {
        if (!onBoundary(block)) return 0;
        for (Slot& slot : slots_) {
            if (slot.start.load() != address(block)) continue;
            const std::size_t length = slot.length.load();
            slot.start.store(0);
            bytes_ -= length;
            return length;
        }
        return 0;
    }

    std::size_t bytes() const { return bytes_.load(); }

private:
    struct Slot {
        std::atomic<std::uintptr_t> start{0};
        std::atomic<std::size_t> length{0};
    };

    static std::uintptr_t address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }
    static bool onBoundary(const void* block) { return block && address(block) % LargeBlocks::HUGE_PAGE == 0; }

    // Far more than a screen's images and textures of 2 MiB and up.
    std::array<Slot, 1024> slots_;
    std::atomic<std::size_t> bytes_{0};
};

// Constant-initialised and with nothing to destroy: SDL may allocate before any constructor ran
// and free after static destructors did.
constinit MappedBlocks mapped;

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
    if (!mapped.add(block, length)) {
        munmap(block, length);
        return nullptr;
    }
    madvise(block, length, MADV_HUGEPAGE);
    return block;
}

void* mapOrAllocate(std::size_t bytes) {
    void* block = mapBlock(bytes);
    return block ? block : std::malloc(bytes);
}

thread_local bool servingSdl = false;
thread_local LargeBlocks::Prepared* preparedForSdl = nullptr;

void* sdlMalloc(std::size_t bytes) {
    if (!servingSdl) return std::malloc(bytes);
    // A small block would keep all of the prepared one.
    if (preparedForSdl && preparedForSdl->block && bytes >= LargeBlocks::HUGE_PAGE && bytes <= preparedForSdl->bytes &&
        preparedForSdl->bytes - bytes < LargeBlocks::HUGE_PAGE) {
        return preparedForSdl->block.release();
    }
    return LargeBlocks::allocate(bytes);
}

void* sdlCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    // Fresh mappings read as zeros.
    if (servingSdl && count * size >= LargeBlocks::HUGE_PAGE) {
        if (void* block = mapBlock(count * size)) return block;
    }
    return std::calloc(count, size);
}

void* sdlRealloc(void* block, std::size_t bytes) {
    return servingSdl || mapped.lengthOf(block) > 0 ? LargeBlocks::resize(block, bytes) : std::realloc(block, bytes);
}

}  // namespace

void* LargeBlocks::allocate(std::size_t bytes) { return bytes >= HUGE_PAGE ? mapOrAllocate(bytes) : std::malloc(bytes); }

void LargeBlocks::release(void* block) {
    if (const std::size_t length = mapped.take(block); length > 0) {
        munmap(block, length);
    } else {
        std::free(block);
    }
}

void* LargeBlocks::resize(void* block, std::size_t bytes) {
    const std::size_t length = mapped.lengthOf(block);
    if (length == 0 && bytes < HUGE_PAGE) return std::realloc(block, bytes);
    void* moved = allocate(bytes);
    if (moved && block) {
        std::memcpy(moved, block, std::min(bytes, length > 0 ? length : malloc_usable_size(block)));
        release(block);
    }
    return moved;
}

LargeBlocks::Prepared LargeBlocks::reserve(std::size_t bytes) {
    Prepared prepared{std::unique_ptr<void, Release>(allocate(bytes)), bytes};
    if (!prepared.block) return {};
    return prepared;
}

void LargeBlocks::touch(void* block, std::size_t bytes) {
    auto* first = static_cast<volatile std::uint8_t*>(block);
    for (std::size_t at = 0; at < bytes; at += PAGE) first[at] = 0;
}

std::size_t LargeBlocks::mappedBytes() { return mapped.bytes(); }

void LargeBlocks::serveSdl() {
    static const bool installed = SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, release) == 0;
    (void)installed;
}

LargeBlocks::ForSdl::ForSdl() { servingSdl = true; }

LargeBlocks::ForSdl::ForSdl(Prepared prepared) : prepared_(std::move(prepared)) {
    servingSdl = true;
    preparedForSdl = &prepared_;
}

LargeBlocks::ForSdl::~ForSdl() {
    servingSdl = false;
    preparedForSdl = nullptr;
}

}  // namespace flx
