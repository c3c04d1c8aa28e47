#include "engine/render/painting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "engine/render/texture.h"

namespace engine {
namespace {

using Painting = Texture::Painting;

/// Textures of 10 × 10 pixels whose pictures are one wider than their index, painted after a short wait, that
/// note where and how many bytes wait for their use.
struct Recorder {
    static constexpr size_t kBytes = 10 * 10 * sizeof(Color);

    std::mutex mutex;
    std::vector<std::thread::id> paintedOn;
    std::atomic<size_t> waiting = 0;  // Bytes painted and not yet used.
    size_t mostWaiting = 0;

    std::vector<std::shared_ptr<Texture>> textures(const std::vector<Painting>& kinds) {
        paintedOn.assign(kinds.size(), {});
        std::vector<std::shared_ptr<Texture>> made;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const auto paint = [this, i, failing = i == 3](float) -> ImagePtr {
                {
                    const std::lock_guard lock(mutex);
                    paintedOn[i] = std::this_thread::get_id();
                }
                waiting += kBytes;
                return failing ? nullptr : std::make_shared<Image>(static_cast<int>(i) + 1, 1);
            };
            made.push_back(std::make_shared<Texture>(Size{10, 10}, paint, false, kinds[i]));
        }
        return made;
    }
};

TEST(PaintInTurn, HandsEveryPictureOverInOrderAndPaintsTheMainThreadsOwnOnIt) {
    const auto any = Painting::onAnyThread, main = Painting::onMainThread;
    const std::vector kinds = {any, main, any, any, any, main, any, any, any, any, main, any};
    constexpr size_t kOne = Recorder::kBytes;
    for (const PaintingThreads threads : {PaintingThreads{1, kOne}, PaintingThreads{3, 0},
                                          PaintingThreads{3, 2 * kOne}, PaintingThreads{4, 6 * kOne}}) {
        Recorder recorder;
        const auto textures = recorder.textures(kinds);
        std::vector<const Texture*> wanted;
        for (const auto& texture : textures) wanted.push_back(texture.get());

        std::vector<int> widths;
        paintInTurn(wanted, std::vector<float>(wanted.size(), 1), threads,
                    [&](const Texture& texture, const ImagePtr& image) {
                        EXPECT_EQ(&texture, wanted[widths.size()]);
                        widths.push_back(image ? image->width() : 0);
                        // Slower than the painters, so that they fill what they may paint ahead.
                        std::this_thread::sleep_for(std::chrono::milliseconds(3));
                        recorder.mostWaiting = std::max(recorder.mostWaiting, recorder.waiting.load());
                        recorder.waiting -= Recorder::kBytes;
                    });

        EXPECT_EQ(widths, (std::vector{1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12})) << threads.painters;
        bool anyElsewhere = false;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const bool onCaller = recorder.paintedOn[i] == std::this_thread::get_id();
            if (kinds[i] == main) EXPECT_TRUE(onCaller) << i;
            anyElsewhere |= !onCaller;
        }
        EXPECT_EQ(anyElsewhere, threads.painters > 1 && std::thread::hardware_concurrency() > 1);
        // What is painted ahead, and so in memory at once, is as much as allowed, and the next one whatever
        // its size.
        EXPECT_LE(recorder.mostWaiting, std::max(threads.bytesAhead, kOne)) << threads.painters;
    }
}

TEST(PaintInTurn, CarriesOnWhenTheCallerRunsAheadThroughItsOwnTextures) {
    // The caller paints its own first, before the painters have started, and then waits for theirs.
    const auto any = Painting::onAnyThread, main = Painting::onMainThread;
    for (int turn = 0; turn < 50; ++turn) {
        Recorder recorder;
        const auto textures = recorder.textures({main, main, main, main, main, any, main, any});
        std::vector<const Texture*> wanted;
        for (const auto& texture : textures) wanted.push_back(texture.get());
        auto done = std::async(std::launch::async, [&] {
            int used = 0;
            paintInTurn(wanted, std::vector<float>(wanted.size(), 1), {2, Recorder::kBytes},
                        [&](const Texture&, const ImagePtr&) { ++used; });
            return used;
        });
        if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Stuck threads cannot be joined, so the test ends the process.
            ADD_FAILURE() << "stuck in turn " << turn;
            std::_Exit(EXIT_FAILURE);
        }
        EXPECT_EQ(done.get(), 8);
    }
}

}  // namespace
}  // namespace engine
