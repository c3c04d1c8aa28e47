#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "tools/bench/canvas.h"
#include "tools/bench/probes.h"
#include "tools/drive/driver.h"
#include "tools/drive/interpreter.h"
#include "tools/drive/monkey.h"

namespace bench {
namespace {

constexpr int kComparisons = 5;
constexpr int kWarmTours = 10;

/// The real client, signed in as a guest, with every frame measured. Frames go as far as uploading their
/// textures; only those that a script photographs are rasterised.
class MeteredClient : drive::Meter {
public:
    explicit MeteredClient(bool compares = false) : compares_(compares) {
        audio::open();
        driver_.setMeter(this);
        if (const auto fault = driver_.start({})) fail(*fault);
        canvas_.emplace(visibleSize());
        run(NIUNIU_SOURCE_DIR "/tests/journeys/steps/guest.drive");
    }

    void run(const std::string& script) {
        if (const auto answer = interpreter_.runFile(script); !answer.ok) fail(answer.text);
    }

private:
    void workStarts() override { work_.start(); }
    void workEnds() override { work_.stop(); }

    void frameEnds() override {
        work_.time([this] { buildList(); });
        const Time frame = work_.take();
        work_.time([this] { canvas_->renderer().prepare(list_); });
        const Time uploads = work_.take();
        // The window rasterises every frame that changes, and only then does the driver free the copies
        // of textures that the last picture showed and the renderer has since let go.
        canvas_->settle();

        if (!change_ && !director().isChangingScene() && runningScene() == scene_)
            return report("frame/" + sceneName_, frame.cpu);
        // A change lasts from the frame that builds the new scene to the end of its slide. Its work is the
        // main thread's; by the clock, it also holds the waits for pictures that other threads decode.
        change_ = change_.value_or(0) + frame.cpu + uploads.cpu;
        changeByClock_ += frame.clock + uploads.clock;
        if (!director().isChangingScene()) changeEnds();
    }

    void changeEnds() {
        scene_ = runningScene();
        const std::string from = std::exchange(sceneName_, drive::sceneName());
        const bool first = seen_.insert(sceneName_).second;
        const std::string road = first ? sceneName_ : sceneName_ + "/" + from;
        report((first ? "first/" : "again/") + road, *change_);
        report((first ? "firstByClock/" : "againByClock/") + road, std::exchange(changeByClock_, 0));
        change_.reset();
    }

    void shot() override {
        buildList();
        canvas_->show(list_);
        if (!compares_) return;

        const auto bareFrame = canvas_->bareFrame(list_);
        bareFrame();
        // The quickest of a few turns is the one that other programs disturbed least. The ticks take no game
        // time, so that the quads stay the same.
        double ours = INFINITY, bare = INFINITY;
        Stopwatch watch;
        for (int turn = 0; turn < kComparisons; ++turn) {
            watch.time([this] {
                director().tick(0);
                buildList();
                canvas_->show(list_);
            });
            ours = std::min(ours, watch.take().clock);
            watch.time(bareFrame);
            bare = std::min(bare, watch.take().clock);
        }
        report("ratio/" + drive::sceneName(), ours / bare);
    }

    /// What the window does to find out whether there is anything to draw.
    void buildList() {
        std::swap(list_, lastList_);
        director().draw(list_);
        [[maybe_unused]] const volatile bool same = list_ == lastList_;
    }

    bool compares_;
    drive::Driver driver_;
    drive::Interpreter interpreter_{driver_};
    std::optional<Canvas> canvas_;
    DrawList list_;
    DrawList lastList_;
    Stopwatch work_;
    std::optional<double> change_;
    double changeByClock_ = 0;
    const Scene* scene_ = nullptr;  // Only ever compared.
    std::string sceneName_;
    std::set<std::string> seen_;
};

}  // namespace

void walk(const std::string& script) {
    MeteredClient client;
    client.run(script);
    report("peak", peakResident());
}

void compare(const std::string& script) {
    MeteredClient(true).run(script);
}

void tour(const std::string& count) {
    MeteredClient client;
    double warm = NAN, warmHeap = NAN;
    for (int done = 1; done <= std::atoi(count.c_str()); ++done) {
        client.run(NIUNIU_SOURCE_DIR "/tools/bench/tour.drive");
        if (done == kWarmTours) {
            warm = resident();
            warmHeap = heapInUse();
        }
        report("resident", resident());
        report("heap", heapInUse());
    }
    report("growth", resident() - warm);
    report("heapGrowth", heapInUse() - warmHeap);
    report("peak", peakResident());
}

}  // namespace bench
