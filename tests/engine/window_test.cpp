#include <SDL2/SDL.h>

#include <future>
#include <thread>

#include "engine/window/application.h"
#include "engine/window/window.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using Windows = test::Stage;

/// Ends the frames when the window is closed.
struct Closing : Application {
    int closes = 0;

    bool onLaunch() override { return true; }
    void onBackground() override {}
    void onForeground() override {}
    void onCloseRequested() override {
        ++closes;
        director().end();
    }
};

TEST_F(Windows, ClosingIsTheApplicationsToHandleAndEndsTheRunAlsoInTheBackground) {
    for (const bool inBackground : {false, true}) {
        director().cancelEnd();
        inBackground ? director().stopAnimation() : director().startAnimation();
        Window window({.title = "test", .offscreen = true});
        Closing application;
        SDL_Event close{.type = SDL_QUIT};
        ASSERT_EQ(SDL_PushEvent(&close), 1);

        // Should the run wait for another event, one comes in a while.
        std::promise<void> ran;
        bool woken = false;
        std::thread waker([&, done = ran.get_future()] {
            if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return;
            woken = true;
            SDL_Event nudge{.type = SDL_USEREVENT};
            SDL_PushEvent(&nudge);
        });
        window.run(application);
        ran.set_value();
        waker.join();

        EXPECT_EQ(application.closes, 1) << inBackground;
        EXPECT_FALSE(woken) << inBackground;
        EXPECT_TRUE(director().hasEnded());
    }
}

TEST_F(Windows, WithNoDisplayToOpenOnSaysSDLsReason) {
    // The video of an earlier test in the same process would stay up, and a window would open.
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "needs a process of its own";
    setenv("DISPLAY", ":987654", 1);  // Served by no one.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    const Window window({.title = "test"});
    const std::string reason = SDL_GetError();
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(window.fault(), "there is no display to open a window on: " + reason);
}

}  // namespace
}  // namespace engine
