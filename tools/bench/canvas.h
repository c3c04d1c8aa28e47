#pragma once

#include "engine/render/renderer.h"

namespace bench {

/// An offscreen window that both the engine's renderer and a bare SDL loop can draw into.
class Canvas {
public:
    explicit Canvas(engine::Size size);

    engine::Renderer& renderer() { return *renderer_; }
    /// Draws and presents the list through the engine, and waits until its pixels are there.
    void show(const engine::DrawList& list);
    /// Gives a function that does the same with nothing but SDL calls, on textures and arrays made
    /// beforehand.
    std::function<void()> bareFrame(const engine::DrawList& list);

    /// Rasterises an empty frame, unmeasured, so that the driver lets go of what the engine has let go.
    void settle();

private:
    void finish();

    std::shared_ptr<SDL_Window> window_;
    std::optional<engine::Renderer> renderer_;
};

}  // namespace bench
