#include "engine/render/large_blocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

namespace engine {
namespace {

constexpr size_t kBackdrop = 1600 * 720 * 4;

class LargeSdlBlocks : public testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
        GTEST_SKIP() << "the address sanitizer keeps every block";
#endif
        keepLargeSdlBlocksApart();
    }
};

TEST_F(LargeSdlBlocks, AFreedBackdropsBlockServesTheNextPictureZeroedWhenAsked) {
    auto* backdrop = static_cast<unsigned char*>(SDL_malloc(kBackdrop));
    ASSERT_NE(backdrop, nullptr);
    std::memset(backdrop, 0xAB, kBackdrop);
    SDL_free(backdrop);

    // A smaller picture takes the same warm pages, and a zeroed one gets no trace of the last.
    auto* zeroed = static_cast<unsigned char*>(SDL_calloc(kBackdrop / 4, 4));
    EXPECT_EQ(zeroed, backdrop);
    EXPECT_TRUE(std::all_of(zeroed, zeroed + kBackdrop, [](unsigned char byte) { return byte == 0; }));
    SDL_free(zeroed);

    // Two at once, as a decoded and a converted surface are: both are ours, and both are kept.
    void* decoded = SDL_malloc(kBackdrop * 3 / 4);
    void* converted = SDL_malloc(kBackdrop);
    EXPECT_NE(decoded, converted);
    SDL_free(decoded);
    SDL_free(converted);
    void* again = SDL_malloc(kBackdrop);
    EXPECT_TRUE(again == decoded || again == converted);
    SDL_free(again);
}

TEST_F(LargeSdlBlocks, BlocksGrowWithTheirContentsAndSmallOnesStayInTheHeap) {
    auto* block = static_cast<unsigned char*>(SDL_malloc(kBackdrop));
    for (size_t i = 0; i < kBackdrop; ++i) block[i] = static_cast<unsigned char>(i * 7);
    auto* grown = static_cast<unsigned char*>(SDL_realloc(block, 3 * kBackdrop));
    ASSERT_NE(grown, nullptr);
    for (size_t i = 0; i < kBackdrop; i += 4099) ASSERT_EQ(grown[i], static_cast<unsigned char>(i * 7)) << i;
    EXPECT_EQ(SDL_realloc(grown, kBackdrop), grown);
    SDL_free(grown);

    // Blocks that began small are the C library's, even when they grow past the threshold.
    auto* small = static_cast<char*>(SDL_malloc(100));
    std::strcpy(small, "kept");
    small = static_cast<char*>(SDL_realloc(small, kBackdrop));
    ASSERT_NE(small, nullptr);
    EXPECT_STREQ(small, "kept");
    SDL_free(small);
    SDL_free(nullptr);
}

}  // namespace
}  // namespace engine
