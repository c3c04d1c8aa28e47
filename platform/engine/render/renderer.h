#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Draws draw lists into a window, one call a batch, and keeps the uploaded copies of their textures.
/// Beyond a budget, those that have not been shown for longest give way, and are painted again when needed.
class Renderer {
public:
    /// The design area of size `screen` fills the window as far as its aspect allows.
    Renderer(SDL_Window* window, Size screen);

    bool works() const { return renderer_ != nullptr; }
    /// Window pixels for each design point.
    float pixelScale() const;
    /// Where a design point lies in the window.
    Vec2 toWindow(Vec2 point) const;

    /// Paints and uploads the textures that the list shows for the first time. `draw` does so itself.
    void prepare(const DrawList& list);
    void draw(const DrawList& list);
    void present();
    /// What `draw` has just drawn.
    Image readPixels();

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        float pixelScale = 0;
        size_t bytes = 0;
        uint64_t lastShown = 0;
        std::shared_ptr<SDL_Texture> pixels;
    };

    void makeRoom(const std::vector<const Texture*>& wanted);
    void upload(const Texture& texture, const ImagePtr& image);

    Size screen_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unordered_map<uint64_t, Upload> uploads_;
    uint64_t frame_ = 0;
    std::vector<int> indices_;
};

}  // namespace engine
