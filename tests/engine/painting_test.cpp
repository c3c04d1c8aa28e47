#include "engine/render/painting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/render/texture.h"

namespace engine {
namespace {

using Painting = Texture::Painting;

/// Textures whose pictures are as wide as their index, painted after a short wait, that note where and when.
struct Recorder {
    std::mutex mutex;
    std::vector<std::thread::id> paintedOn;
    std::atomic<int> waiting = 0;  // Painted and not yet used.
    int mostWaiting = 0;

    std::vector<std::shared_ptr<Texture>> textures(const std::vector<Painting>& kinds) {
        paintedOn.assign(kinds.size(), {});
        std::vector<std::shared_ptr<Texture>> made;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const auto paint = [this, i, failing = i == 3](float) -> ImagePtr {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                {
                    const std::lock_guard lock(mutex);
                    paintedOn[i] = std::this_thread::get_id();
                }
                ++waiting;
                return failing ? nullptr : std::make_shared<Image>(static_cast<int>(i) + 1, 1);
            };
            made.push_back(std::make_shared<Texture>(Size{1, 1}, paint, false, kinds[i]));
        }
        return made;
    }
};

TEST(PaintInTurn, HandsEveryPictureOverInOrderAndPaintsTheMainThreadsOwnOnIt) {
    const auto any = Painting::onAnyThread, main = Painting::onMainThread;
    const std::vector kinds = {any, main, any, any, any, main, any, any, any, any, main, any};
    for (const PaintingThreads threads :
         {PaintingThreads{1, 1}, PaintingThreads{3, 2}, PaintingThreads{4, 6}}) {
        Recorder recorder;
        const auto textures = recorder.textures(kinds);
        std::vector<const Texture*> wanted;
        for (const auto& texture : textures) wanted.push_back(texture.get());

        std::vector<int> widths;
        paintInTurn(wanted, std::vector<float>(wanted.size(), 1), threads,
                    [&](const Texture& texture, const ImagePtr& image) {
                        recorder.mostWaiting = std::max(recorder.mostWaiting, recorder.waiting.load());
                        --recorder.waiting;
                        EXPECT_EQ(&texture, wanted[widths.size()]);
                        widths.push_back(image ? image->width() : 0);
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    });

        EXPECT_EQ(widths, (std::vector{1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12})) << threads.painters;
        bool anyElsewhere = false;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const bool onCaller = recorder.paintedOn[i] == std::this_thread::get_id();
            if (kinds[i] == main) EXPECT_TRUE(onCaller) << i;
            anyElsewhere |= !onCaller;
        }
        EXPECT_EQ(anyElsewhere, threads.painters > 1);
        // The pictures painted ahead, and so in memory at once, are as many as allowed.
        EXPECT_LE(recorder.mostWaiting, static_cast<int>(std::max<size_t>(threads.ahead, 1)))
            << threads.painters;
    }
}

}  // namespace
}  // namespace engine
