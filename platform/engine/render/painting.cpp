#include "engine/render/painting.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/texture.h"

namespace engine {

void paintInTurn(const std::vector<const Texture*>& textures, const std::vector<float>& scales,
                 PaintingThreads threads, const std::function<void(const Texture&, const ImagePtr&)>& use) {
    const size_t anywhere = std::count_if(textures.begin(), textures.end(), [](const Texture* texture) {
        return texture->paintsOnAnyThread();
    });
    const size_t painters =
        std::min<size_t>({threads.painters, anywhere, std::max(1u, std::thread::hardware_concurrency())});
    // One picture is quicker to paint than to hand to a thread.
    if (painters < 2) {
        for (size_t i = 0; i < textures.size(); ++i) use(*textures[i], textures[i]->paint(scales[i]));
        return;
    }

    // The bytes of the textures before each one, so that those from `used` to `next` are a difference.
    std::vector<size_t> bytesBefore{0};
    for (size_t i = 0; i < textures.size(); ++i) {
        const float pixels = textures[i]->size().width * textures[i]->size().height * scales[i] * scales[i];
        bytesBefore.push_back(bytesBefore.back() + static_cast<size_t>(pixels) * sizeof(Color));
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<ImagePtr>> painted(textures.size());
    size_t next = 0;  // The next texture for a painter to look at.
    size_t used = 0;  // How many `use` has had.
    const auto paintAhead = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] {
                // The caller may have gone past textures of its own that they have not looked at yet.
                return next == textures.size() || next <= used ||
                       bytesBefore[next + 1] - bytesBefore[used] <= threads.bytesAhead;
            });
            if (next == textures.size()) return;
            const size_t i = next++;
            if (!textures[i]->paintsOnAnyThread()) continue;
            lock.unlock();
            ImagePtr image = textures[i]->paint(scales[i]);
            lock.lock();
            painted[i] = std::move(image);
            changed.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    for (size_t i = 0; i < painters; ++i) workers.emplace_back(paintAhead);

    for (size_t i = 0; i < textures.size(); ++i) {
        ImagePtr image;
        if (textures[i]->paintsOnAnyThread()) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return painted[i].has_value(); });
            image = std::move(*painted[i]);
            painted[i].reset();
        } else {
            image = textures[i]->paint(scales[i]);
        }
        use(*textures[i], image);
        image.reset();
        const std::lock_guard lock(mutex);
        ++used;
        changed.notify_all();
    }
}

}  // namespace engine
