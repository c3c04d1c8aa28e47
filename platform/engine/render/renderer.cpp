/*
 * Turns a draw list into SDL calls and keeps a table of uploaded textures, keyed by texture id.
 * Drawing first prepares: it marks what this frame shows, collects the textures that are new or
 * need another scale, frees memory, then has them painted and uploaded. After that each batch is
 * one geometry call on shared quad indices. The frame counter tells uploads in use from idle ones,
 * so marking must come before making room.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/render/painting.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Room for the lobby and a game beside it, so that going back and forth between them decodes little. More
// would only keep pictures that are seldom shown again.
constexpr size_t kBudgetBytes = 24'000'000;
// The smallest upload that may take over an idle one's storage. An image of 1000 by 1000 pixels at
// 4 bytes each just reaches it.
constexpr size_t kBackdropBytes = 4'000'000;
// Pictures decoded at once on other threads, and the pixels, about a backdrop's, that may wait for their
// upload.
constexpr PaintingThreads kPainting{.painters = 4, .bytesAhead = 5'000'000};

Size sizeOf(SDL_Texture* texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {width, height};
}

}  // namespace

Renderer::Renderer(SDL_Window* window, Size screen) : screen_(screen) {
    // SDL reads the batching hint when it creates a renderer and the scale quality when it creates
    // a texture, so both are set first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return;
    // `uploads_` is declared after `renderer_` and so is destroyed before it, as SDL textures must
    // go before their renderer.
    renderer_.reset(renderer, SDL_DestroyRenderer);
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(screen.width), static_cast<int>(screen.height));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

float Renderer::pixelScale() const {
    float scale = 1;
    SDL_RenderGetScale(renderer_.get(), &scale, nullptr);
    return scale;
}

// Design points count y upwards and SDL downwards: on a screen 720 high, y = 700 goes in as 20.
Vec2 Renderer::toWindow(Vec2 point) const {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(renderer_.get(), point.x, screen_.height - point.y, &x, &y);
    return {x, y};
}

void Renderer::upload(const Texture& texture, const ImagePtr& image) {
    Upload& kept = uploads_[texture.id()];
    // The entry stays without pixels, so `draw` skips its batches and `prepare` does not ask again
    // until the scale changes.
    if (!image) return kept.pixels.reset();
    // Storage of the right size is reused, such as what `makeRoom` has handed over; the update
    // below overwrites all of it.
    if (!kept.pixels || sizeOf(kept.pixels.get()) != image->size()) {
        SDL_Texture* created = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, image->width(), image->height());
        if (!created) return kept.pixels.reset();
        kept.pixels.reset(created, SDL_DestroyTexture);
        SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(kept.pixels.get(), nullptr, image->pixels(),
                      image->width() * static_cast<int>(sizeof(Color)));
}

// Expects `prepare` to have entered the wanted textures with their bytes and this frame's number,
// so the sum covers them and they never count as idle.
void Renderer::makeRoom(const std::vector<const Texture*>& wanted) {
    size_t bytes = 0;
    std::vector<std::pair<uint64_t, uint64_t>> idle;  // When it was last shown, and its id.
    for (const auto& [id, upload] : uploads_) {
        bytes += upload.bytes;
        if (upload.lastShown != frame_) idle.emplace_back(upload.lastShown, id);
    }
    // Pairs sort by frame first, which puts what was shown longest ago at the front.
    std::sort(idle.begin(), idle.end());

    // A backdrop takes over the storage of another. The driver's aligned blocks do not fit into the holes
    // that their like leave in the heap, which would grow by one backdrop after another.
    for (const Texture* texture : wanted) {
        Upload& heir = uploads_[texture->id()];
        if (bytes <= kBudgetBytes || heir.bytes < kBackdropBytes) continue;
        const auto alike = std::find_if(idle.begin(), idle.end(), [&](const auto& entry) {
            return uploads_[entry.second].bytes == heir.bytes;
        });
        if (alike == idle.end()) continue;
        // Equal bytes need not mean equal sides; `upload` compares those and creates a new texture
        // if they differ. Extracting another entry leaves the reference `heir` valid.
        heir.pixels = uploads_.extract(alike->second).mapped().pixels;
        bytes -= heir.bytes;
        idle.erase(alike);
    }
    // Only idle uploads go, oldest first, and only until the rest fits. What this frame shows
    // stays even if it exceeds the budget by itself.
    for (const auto& [lastShown, id] : idle) {
        if (bytes <= kBudgetBytes) break;
        bytes -= uploads_.extract(id).mapped().bytes;
    }
}

void Renderer::prepare(const DrawList& list) {
    ++frame_;
    std::erase_if(uploads_, [](auto& entry) { return entry.second.source.expired(); });

    const float windowScale = pixelScale();
    std::vector<const Texture*> wanted;
    for (const DrawList::Batch& batch : list.batches()) {
        const Texture* texture = batch.texture;
        if (!texture) continue;
        Upload& kept = uploads_[texture->id()];
        kept.lastShown = frame_;
        const float scale = texture->pixelScale(windowScale);
        // A new entry has scale 0 and so differs. Once entered below it matches, so a texture used
        // by several batches is wanted only once.
        if (kept.pixelScale == scale) continue;

        const float pixels = texture->size().width * texture->size().height * scale * scale;
        // The bytes are worked out before painting, since `makeRoom` needs them: 1280 by 720
        // points at scale 1 make 3,686,400. The texture must be owned by a shared_ptr, or its weak
        // pointer counts as expired and the entry is dropped at the next `prepare`.
        kept = {texture->weak_from_this(), scale, static_cast<size_t>(pixels) * sizeof(Color), frame_,
                nullptr};
        wanted.push_back(texture);
    }
    if (wanted.empty()) return;

    makeRoom(wanted);
    std::vector<float> scales;
    for (const Texture* texture : wanted) scales.push_back(uploads_[texture->id()].pixelScale);
    paintInTurn(wanted, scales, kPainting,
                [this](const Texture& texture, const ImagePtr& image) { upload(texture, image); });
}

void Renderer::draw(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    prepare(list);
    // The indices only grow, to the largest list so far. Quad 1 adds 4, 5, 6, 4, 6, 7. Each batch
    // passes a pointer to its own first vertex, so all of them can use the indices from the start.
    for (int quad = static_cast<int>(indices_.size() / 6);
         quad < static_cast<int>(list.vertices().size() / 4); ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : list.batches()) {
        SDL_Texture* pixels = batch.texture ? uploads_[batch.textureId].pixels.get() : nullptr;
        // Without this, a texture that failed to paint would show as a plain coloured quad, which
        // is what a null texture means to SDL.
        if (batch.texture && !pixels) continue;

        const auto whole = [](float length) { return static_cast<int>(std::lround(length)); };
        const SDL_Rect clip{whole(batch.clip.left()), whole(screen_.height - batch.clip.top()),
                            whole(batch.clip.size.width), whole(batch.clip.size.height)};
        SDL_RenderSetClipRect(renderer, batch.clip.size == screen_ ? nullptr : &clip);

        const DrawList::Vertex& first = list.vertices()[batch.firstVertex];
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(renderer, pixels, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              batch.vertexCount, indices_.data(), batch.vertexCount / 4 * 6, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

// Call it before `present`, after which SDL no longer vouches for the contents of the back buffer.
Image Renderer::readPixels() {
    // The viewport is read into the corner of a buffer for the whole output, since its own size is only
    // known rounded.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    Image image(width, height, Color::Black);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels(),
                         width * static_cast<int>(sizeof(Color)));
    std::for_each_n(image.pixels(), width * height, [](Color& pixel) { pixel.a = SDL_ALPHA_OPAQUE; });
    return image;
}

}  // namespace engine
