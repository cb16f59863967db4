#include "flx/platform/LargeBlocks.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

TEST(LargeBlocks, BlocksOnEitherSideOfAHugePageKeepTheirBytesWhenResized) {
    const std::vector<std::pair<std::size_t, std::size_t>> sizes{
        {100, 200},         {1 * MB, 1 * MB + 10}, {1 * MB, 3 * MB},     {3 * MB, 1 * MB},
        {2 * MB, 2 * MB},   {5 * MB + 7, 9 * MB},  {9 * MB, 5 * MB + 7}, {4 * MB, 100},
    };
    for (const auto& [from, to] : sizes) {
        SCOPED_TRACE(testing::Message() << from << " -> " << to);
        void* block = LargeBlocks::allocate(from);
        ASSERT_NE(block, nullptr);
        fill(block, from);
        void* moved = LargeBlocks::resize(block, to);
        ASSERT_NE(moved, nullptr);
        EXPECT_TRUE(kept(moved, std::min(from, to) - 1));
        fill(moved, to);
        LargeBlocks::release(moved);
    }
    LargeBlocks::release(nullptr);
}

// SDL's blocks cross the scope both ways: one it had before is freed within, one made within is
// freed and grown after.
TEST(LargeBlocks, SdlBlocksFreeWhereverTheyWereMade) {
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
