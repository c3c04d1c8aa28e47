/*
 * Probes for the engine alone: many moving sprites, and a scene in which nothing changes.
 * reportFrames is the shared measuring loop, which other probes call once their scene is built.
 * Each probe sets up its scene, reports its samples and then shuts the director down.
 */
#include "engine/core/random.h"
#include "engine/storage/assets.h"
#include "engine/window/window.h"
#include "tools/bench/probes.h"
#include "ui/layout.h"

namespace bench {
namespace {

Vec2 anywhere() {
    return {randomBetween(0, visibleSize().width), randomBetween(0, visibleSize().height)};
}

}  // namespace

// Times a tick together with filling the draw list, and reports one CPU sample for each frame.
// Nothing is rasterised here. The list is reused from frame to frame, so the calls and quads
// reported at the end describe the last one.
void reportFrames(int count) {
    DrawList list;
    for (Stopwatch frame; count > 0; --count) {
        frame.time([&] {
            director().tick(kFrame);
            director().draw(list);
        });
        report("frame", frame.take().cpu);
    }
    report("calls", static_cast<double>(list.batches().size()));
    // So that a scene that lost what it should show cannot pass for a fast one.
    report("quads", static_cast<double>(list.vertices().size() / 4));
}

void movingSprites(const std::string&) {
    useInstalledAssets();
    const Sheet chips("chip.plist");
    // Five pictures with 400 sprites each make 2000.
    for (const Picture& chip : frames("bai2%d_n.png", 1, 5)) {
        for (int i = 0; i < 400; ++i) {
            put(runningScene(), sprite(chip), anywhere())
                ->run(act::forever(act::sequence({act::moveTo(1, anywhere()), act::moveTo(1, anywhere())})));
        }
    }
    reportFrames(1000);
    director().shutDown();
}

void stillScene(const std::string&) {
    useInstalledAssets();
    Window window({.title = "bench", .offscreen = true});
    place(runningScene(), sprite("bai50_n.jpg"));
    for (int i = 0; i < 100; ++i)
        put(runningScene(), button("an5_n.png")->caption(label("斗牛", 30)), anywhere());
    // The first frame has to be drawn in any case, so it is drawn before the counting starts.
    // After that, "drawn" adds up what drawFrame returns over 1000 unchanged frames.
    window.drawFrame();

    int drawn = 0;
    for (int i = 0; i < 1000; ++i) {
        director().tick(kFrame);
        drawn += window.drawFrame();
    }
    report("drawn", drawn);
    director().shutDown();
}

}  // namespace bench
