#include "flx/platform/LargeBlocks.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/render/SdlRenderer.hpp"
#include "flx/testing/Harness.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

using flx::LargeBlocks;

namespace {

constexpr std::size_t MB = std::size_t(1) << 20;

void fill(void* block, std::size_t bytes) {
    auto* data = static_cast<std::uint8_t*>(block);
    for (std::size_t i = 0; i < bytes; i += 4093) data[i] = std::uint8_t(i / 4093 + 1);
    data[bytes - 1] = 0xA5;
}

bool kept(const void* block, std::size_t bytes) {
    const auto* data = static_cast<const std::uint8_t*>(block);
    for (std::size_t i = 0; i < bytes; i += 4093) {
        if (data[i] != std::uint8_t(i / 4093 + 1)) return false;
    }
    return true;
}

}  // namespace

// A block of malloc's that starts on a huge page's boundary, as mapped blocks do, stays malloc's.
TEST(LargeBlocks, BlocksOnEitherSideOfAHugePageKeepTheirBytesWhenResized) {
    const std::vector<std::pair<std::size_t, std::size_t>> sizes{
        {100, 200},         {1 * MB, 1 * MB + 10}, {1 * MB, 3 * MB},     {3 * MB, 1 * MB},
        {2 * MB, 2 * MB},   {5 * MB + 7, 9 * MB},  {9 * MB, 5 * MB + 7}, {4 * MB, 100},
    };
    for (const bool fromMallocOnABoundary : {false, true}) {
        for (const auto& [from, to] : sizes) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to << (fromMallocOnABoundary ? ", malloc's" : ""));
            void* block = nullptr;
            if (fromMallocOnABoundary) {
                ASSERT_EQ(posix_memalign(&block, LargeBlocks::HUGE_PAGE, from), 0);
            } else {
                block = LargeBlocks::allocate(from);
            }
            ASSERT_NE(block, nullptr);
            fill(block, from);
            void* moved = LargeBlocks::resize(block, to);
            ASSERT_NE(moved, nullptr);
            EXPECT_TRUE(kept(moved, std::min(from, to) - 1));
            fill(moved, to);
            LargeBlocks::release(moved);
        }
    }
    LargeBlocks::release(nullptr);
}

// The harness starts SDL as the program does: SDL's memory is ours before SDL's first call, with
// no texture made yet.
TEST(LargeBlocks, SdlAllocatesThroughUsFromItsStart) {
    flx::testing::Harness harness(flx::make<flx::State>());
    SDL_malloc_func mallocFunction = nullptr;
    SDL_calloc_func callocFunction = nullptr;
    SDL_realloc_func reallocFunction = nullptr;
    SDL_free_func freeFunction = nullptr;
    SDL_GetMemoryFunctions(&mallocFunction, &callocFunction, &reallocFunction, &freeFunction);
    EXPECT_EQ(freeFunction, &LargeBlocks::release);
}

// SDL's blocks cross the scope both ways: one it had before is freed within, one made within is
// freed and grown after.
TEST(LargeBlocks, SdlBlocksFreeWhereverTheyWereMade) {
    LargeBlocks::serveSdl();
    void* before = SDL_malloc(8 * MB);
    fill(before, 8 * MB);
    void* within = nullptr;
    {
        LargeBlocks::ForSdl forSdl;
        within = SDL_calloc(1, 6 * MB);
        ASSERT_NE(within, nullptr);
        EXPECT_EQ(static_cast<std::uint8_t*>(within)[6 * MB - 1], 0);
        fill(within, 6 * MB);
        SDL_free(before);
        void* small = SDL_malloc(64);
        SDL_free(small);
    }
    within = SDL_realloc(within, 12 * MB);
    ASSERT_NE(within, nullptr);
    EXPECT_TRUE(kept(within, 6 * MB - 1));
    SDL_free(within);
}

// A texture's memory touched ahead is the block SDL gets when it fits; one SDL did not take is
// let go with the scope, and the pages are kept either way.
TEST(LargeBlocks, SdlTakesAPreparedBlockOnlyWhereItFits) {
    LargeBlocks::serveSdl();
    struct Case {
        const char* what;
        std::size_t asked;
        bool taken;
    };
    const std::vector<Case> cases{
        {"the same size", 6 * MB, true},
        {"a few bytes less", 6 * MB - 100, true},
        {"more", 6 * MB + 1, false},
        {"a block of malloc's", 64 * 1024, false},
        {"a large block far smaller", 3 * MB, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t mappedBefore = LargeBlocks::mappedBytes();
        LargeBlocks::Prepared prepared = LargeBlocks::reserve(6 * MB);
        ASSERT_NE(prepared.block, nullptr);
        LargeBlocks::touch(prepared.block.get(), prepared.bytes);
        const void* preparedAt = prepared.block.get();
        void* block = nullptr;
        {
            LargeBlocks::ForSdl forSdl(std::move(prepared));
            block = SDL_malloc(c.asked);
            ASSERT_NE(block, nullptr);
            void* next = SDL_malloc(c.asked);
            EXPECT_NE(next, preparedAt);
            SDL_free(next);
        }
        EXPECT_EQ(block == preparedAt, c.taken);
        fill(block, c.asked);
        EXPECT_TRUE(kept(block, c.asked - 1));
        SDL_free(block);
        EXPECT_EQ(LargeBlocks::mappedBytes(), mappedBefore);
    }
}

// As the audio thread does while the main thread makes textures: a second thread frees and grows
// SDL's blocks, those of its own and those made for textures on the main thread, of either size.
TEST(LargeBlocks, SdlBlocksFreeOnASecondThreadWhileTexturesAreMade) {
    LargeBlocks::serveSdl();
    std::mutex mutex;
    std::condition_variable handed;
    std::deque<std::pair<void*, std::size_t>> toFree;
    bool done = false;
    int damaged = 0;
    std::thread second([&] {
        for (;;) {
            void* own = SDL_malloc(512);
            std::memset(own, 1, 512);
            own = SDL_realloc(own, 3 * MB);
            SDL_free(own);
            std::unique_lock lock(mutex);
            handed.wait(lock, [&] { return done || !toFree.empty(); });
            if (toFree.empty()) return;
            auto [block, bytes] = toFree.front();
            toFree.pop_front();
            lock.unlock();
            if (!kept(block, bytes - 1)) ++damaged;
            block = SDL_realloc(block, bytes + MB);
            SDL_free(block);
        }
    });
    auto renderer = flx::SdlRenderer::offscreen(8, 8);
    for (int made = 0; made < 24; ++made) {
        const int side = made % 2 == 0 ? 1024 : 64;
        auto graphic = flx::GraphicsCache::put("block", side, side, std::vector<std::uint32_t>(std::size_t(side) * side, 0xFF336699));
        flx::Quad quad{graphic, {flx::Vertex{0, 0, 0, 0}, {8, 0, 1, 0}, {8, 8, 1, 1}, {0, 8, 0, 1}}, flx::Color::WHITE};
        renderer->beginFrame(8, 8);
        renderer->drawQuads({quad});
        renderer->endFrame();
        const std::size_t bytes = made % 3 == 0 ? 100 : 4 * MB + std::size_t(made);
        void* block = nullptr;
        {
            LargeBlocks::ForSdl forSdl;
            block = SDL_malloc(bytes);
        }
        fill(block, bytes);
        std::lock_guard lock(mutex);
        toFree.emplace_back(block, bytes);
        handed.notify_one();
    }
    {
        std::lock_guard lock(mutex);
        done = true;
        handed.notify_one();
    }
    second.join();
    flx::GraphicsCache::clear();
    EXPECT_EQ(damaged, 0);
}
