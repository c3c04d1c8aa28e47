/*
 * Replaces SDL's memory functions with ones that serve large requests from anonymous mappings and
 * pass the rest to the functions that SDL had before. A mapping is listed in `inUse_` while SDL
 * holds it and moves to `kept_` when freed, where a later request may pick it up. The address
 * alone tells whose block it is: one that `inUse_` does not list goes to the earlier functions.
 */
#include "engine/render/large_blocks.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/immortal.h"

#ifndef __has_feature
// A compiler without this test could not parse the `#if` further down.
#define __has_feature(feature) 0
#endif

namespace engine {
namespace {

constexpr size_t kLargeBlock = 512 << 10;
constexpr size_t kGranule = 1 << 20;
/// A JPEG is decoded into one surface and converted into another, so two blocks are in use at a time.
constexpr size_t kKeptBlocks = 2;

struct Block {
    void* start;
    size_t length;
};

class LargeBlocks {
public:
    // SDL's functions are fetched before `install()` replaces them; fetched afterwards, they would
    // be our own and call themselves.
    LargeBlocks() { SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_); }

    void install() { SDL_SetMemoryFunctions(&allocate, &allocateZeroed, &reallocate, &release); }

private:
    static LargeBlocks& instance() { return immortal<LargeBlocks>(); }

    void* take(size_t size) {
        {
            const std::lock_guard lock(mutex_);
            // `kept_` is sorted by length, so the first that fits is also the smallest.
            const auto fits = std::find_if(kept_.begin(), kept_.end(),
                                           [&](const Block& block) { return block.length >= size; });
            if (fits != kept_.end()) {
                const Block block = *fits;
                kept_.erase(fits);
                inUse_[block.start] = block.length;
                return block.start;
            }
        }
        // Rounded up to whole granules, 1.5 MiB to 2 MiB, so that a slightly larger picture can
        // reuse the mapping.
        const size_t length = (size + kGranule - 1) / kGranule * kGranule;
        void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start == MAP_FAILED) return nullptr;
        const std::lock_guard lock(mutex_);
        inUse_[start] = length;
        return start;
    }

    /// False when the block is not one of ours.
    bool giveBack(void* start) {
        const std::lock_guard lock(mutex_);
        const auto found = inUse_.find(start);
        if (found == inUse_.end()) return false;
        // The full mapped length, not what was asked for, so a reused block does not lose
        // capacity.
        Block block{start, found->second};
        inUse_.erase(found);
        // Kept smallest first, so that a small picture does not take the backdrop's block.
        kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), block,
                                      [](const Block& a, const Block& b) { return a.length < b.length; }),
                     block);
        // The smallest goes, which may be the one just freed: with 4 and 8 MiB kept, a returned 1
        // MiB block is unmapped at once.
        if (kept_.size() > kKeptBlocks) {
            munmap(kept_.front().start, kept_.front().length);
            kept_.erase(kept_.begin());
        }
        return true;
    }

    // Zero means that the block is not ours, as no mapping is shorter than a granule.
    size_t lengthOf(void* start) {
        const std::lock_guard lock(mutex_);
        const auto found = inUse_.find(start);
        return found == inUse_.end() ? 0 : found->second;
    }

    static void* allocate(size_t size) {
        LargeBlocks& blocks = instance();
        return size >= kLargeBlock ? blocks.take(size) : blocks.malloc_(size);
    }

    static void* allocateZeroed(size_t count, size_t size) {
        LargeBlocks& blocks = instance();
        // A product that wraps round would pass for a small request and yield too short a block.
        if (size != 0 && count > SIZE_MAX / size) return nullptr;
        if (count * size < kLargeBlock) return blocks.calloc_(count, size);
        void* start = blocks.take(count * size);
        // A fresh mapping is zero already, but a kept one still holds its last picture.
        if (start) std::memset(start, 0, count * size);
        return start;
    }

    /// A block that grows stays where it began: in the C library's heap, or among ours.
    static void* reallocate(void* start, size_t size) {
        LargeBlocks& blocks = instance();
        if (!start) return allocate(size);
        const size_t length = blocks.lengthOf(start);
        if (length == 0) return blocks.realloc_(start, size);
        // Shrinking, or growing within the rounded length, needs no copy.
        if (size <= length) return start;
        void* moved = blocks.take(size);
        // As with `realloc`, the old block stays valid when there is no memory for a new one.
        if (!moved) return nullptr;
        std::memcpy(moved, start, length);
        blocks.giveBack(start);
        return moved;
    }

    static void release(void* start) {
        LargeBlocks& blocks = instance();
        if (start && !blocks.giveBack(start)) blocks.free_(start);
    }

    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
    // Guards `inUse_` and `kept_`. The function pointers are set in the constructor and only read
    // later, so they need no lock.
    std::mutex mutex_;
    std::unordered_map<void*, size_t> inUse_;
    std::vector<Block> kept_;
};

}  // namespace

void keepLargeSdlBlocksApart() {
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
    // Left out under the address sanitizer, which cannot see overruns in blocks that it did not allocate.
    static const bool installed = [] {
        immortal<LargeBlocks>().install();
        return true;
    }();
    (void)installed;
#endif
}

}  // namespace engine
