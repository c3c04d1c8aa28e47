#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/storage/assets.h"
#include "engine/window/window.h"
#include "ui/layout.h"

namespace niu {
namespace {

constexpr float kFrame = 1.0f / 30;

Vec2 anywhere() {
    return {randomBetween(0, visibleSize().width), randomBetween(0, visibleSize().height)};
}

/// A frame before rasterising, with 2,000 sprites of one sheet on the move.
void movingSprites(benchmark::State& state) {
    useInstalledAssets();
    const Sheet chips("chip.plist");
    for (const Picture& chip : frames("bai2%d_n.png", 1, 5)) {
        for (int i = 0; i < 400; ++i) {
            put(runningScene(), sprite(chip), anywhere())
                ->run(act::forever(act::sequence({act::moveTo(1, anywhere()), act::moveTo(1, anywhere())})));
        }
    }
    DrawList list;
    for (auto _ : state) {
        director().tick(kFrame);
        director().draw(list);
    }
    state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
    state.counters["draw_calls"] = static_cast<double>(list.batches().size());
    director().shutDown();
}
BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond);

/// A frame of a scene in which nothing moves.
void stillScene(benchmark::State& state) {
    useInstalledAssets();
    Window window({.title = "bench", .offscreen = true});
    place(runningScene(), sprite("bai50_n.jpg"));
    for (int i = 0; i < 100; ++i)
        put(runningScene(), button("an5_n.png")->caption(label("斗牛", 30)), anywhere());
    window.drawFrame();

    int drawn = 0;
    for (auto _ : state) {
        director().tick(kFrame);
        drawn += window.drawFrame();
    }
    state.counters["frames_drawn"] = drawn;
    director().shutDown();
}
BENCHMARK(stillScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace niu
