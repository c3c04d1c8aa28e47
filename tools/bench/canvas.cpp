/*
 * Draws the same DrawList in two ways, through the engine's renderer and through plain SDL calls,
 * so that their times can be compared. Both use one window and one SDL renderer, and both end in
 * finish, which makes the rasterising part of what is timed. bareFrame does its conversions and
 * uploads beforehand, so the function it returns holds little but the drawing calls.
 */
#include "tools/bench/canvas.h"

#include <SDL.h>

#include <bit>

#include "engine/render/texture.h"
#include "tools/bench/measure.h"

namespace bench {

using namespace engine;

namespace {

// Holds everything that one draw call needs. The texture is shared, because several batches may
// use the same one, and it stays alive as long as the returned function does.
struct BareBatch {
    std::shared_ptr<SDL_Texture> texture;
    SDL_Rect clip;
    std::vector<SDL_Vertex> triangles;
};

/// The same pixels that the engine's renderer uploads.
std::shared_ptr<SDL_Texture> upload(SDL_Renderer* renderer, const Texture& source, float windowScale) {
    // Painted at the scale that the texture itself picks for this window, so both ways sample the
    // same number of pixels.
    const ImagePtr image = source.paint(source.pixelScale(windowScale));
    if (!image) fail("a picture cannot be decoded");
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image->width(), image->height());
    SDL_UpdateTexture(texture, nullptr, image->pixels(), image->width() * static_cast<int>(sizeof(Color)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, SDL_DestroyTexture};
}

// Each quad of four vertices becomes two triangles that share the diagonal from corner 0 to corner
// 2. Vertices 4 to 7 come out as 4, 5, 6, 4, 6, 7, so 8 vertices become 12. The bit_cast compiles
// only while the engine's vertex has the size of SDL_Vertex.
std::vector<SDL_Vertex> trianglesOf(const DrawList& list, const DrawList::Batch& batch) {
    std::vector<SDL_Vertex> triangles;
    for (int quad = batch.firstVertex; quad < batch.firstVertex + batch.vertexCount; quad += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            triangles.push_back(std::bit_cast<SDL_Vertex>(list.vertices()[quad + corner]));
    }
    return triangles;
}

}  // namespace

Canvas::Canvas(Size size) {
    // The driver hint must come before the video subsystem starts, which is when SDL chooses its
    // driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window_.reset(SDL_CreateWindow("bench", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL),
                  SDL_DestroyWindow);
    // The renderer is built on the window and, as the later member, is destroyed before it.
    if (!renderer_.emplace(window_.get(), size).works()) fail(SDL_GetError());
}

void Canvas::show(const DrawList& list) {
    renderer_->draw(list);
    finish();
}

// The returned function keeps this, so the canvas must outlive it.
std::function<void()> Canvas::bareFrame(const DrawList& list) {
    SDL_Renderer* renderer = SDL_GetRenderer(window_.get());
    std::map<const Texture*, std::shared_ptr<SDL_Texture>> textures;
    std::vector<BareBatch> batches;
    for (const DrawList::Batch& batch : list.batches()) {
        auto& texture = textures[batch.texture];
        // Uploads each texture once, however many batches use it. A batch without a texture keeps
        // a null pointer, and SDL then fills its triangles with the vertex colours alone.
        if (batch.texture && !texture) texture = upload(renderer, *batch.texture, renderer_->pixelScale());
        const auto whole = [](float length) { return static_cast<int>(std::lround(length)); };
        // The list measures heights from the bottom and SDL from the top: on a screen 720 high, a
        // clip whose top is at 700 starts at y = 20.
        const SDL_Rect clip{whole(batch.clip.left()), whole(list.screen().height - batch.clip.top()),
                            whole(batch.clip.size.width), whole(batch.clip.size.height)};
        batches.push_back({texture, clip, trianglesOf(list, batch)});
    }
    return [this, renderer, batches = std::move(batches)] {
        SDL_RenderClear(renderer);
        for (const BareBatch& batch : batches) {
            SDL_RenderSetClipRect(renderer, &batch.clip);
            SDL_RenderGeometry(renderer, batch.texture.get(), batch.triangles.data(),
                               static_cast<int>(batch.triangles.size()), nullptr, 0);
        }
        // The clip belongs to the renderer and would otherwise carry over into whatever is drawn
        // next.
        SDL_RenderSetClipRect(renderer, nullptr);
        finish();
    };
}

void Canvas::settle() {
    SDL_Renderer* renderer = SDL_GetRenderer(window_.get());
    SDL_RenderClear(renderer);
    finish();
}

void Canvas::finish() {
    // Presenting need not wait for the rasteriser, but reading a pixel back does.
    SDL_Renderer* renderer = SDL_GetRenderer(window_.get());
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    // Read before presenting, since the contents of the back buffer are undefined afterwards.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

}  // namespace bench
