#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/window/application.h"

union SDL_Event;

namespace engine {

/// The desktop window. The mouse is the finger, Esc is the back key, and minimising is the background.
class Window {
public:
    struct Options {
        std::string title;
        Size size{1280, 720};
        bool fullscreen = false;
        bool offscreen = false;  ///< Needs no display; for screenshots and measurements.
        std::string icon{};      ///< An asset.
    };

    explicit Window(const Options& options);

    /// Why there is no window; empty when there is one.
    const std::string& fault() const { return fault_; }
    Size size() const;

    /// Runs frames until the director ends or the window is closed.
    void run(Application& application);

    /// Draws the director's scenes, unless they look as they did the last time. True when it drew.
    bool drawFrame();
    Image screenshot();

private:
    Renderer& renderer();
    void handle(const SDL_Event& event, Application& application);
    void handleKey(const SDL_Event& event);
    void followFocus();

    std::string fault_;
    std::shared_ptr<SDL_Window> window_;
    std::optional<Renderer> renderer_;
    DrawList shown_;
    DrawList next_;
    bool mustRedraw_ = true;
    bool composing_ = false;
    bool escapeIsBack_ = false;
    Vec2 pointer_;
};

}  // namespace engine
