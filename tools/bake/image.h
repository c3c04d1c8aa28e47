#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>

#include "support.h"

namespace bake {

// Pixels in RGBA order with straight alpha, from the top left.
struct Image {
    using Pixel = std::array<uint8_t, 4>;

    Image(int columns = 0, int rows = 0) : width(columns), height(rows), pixels(size_t(columns) * rows) {}
    static Image load(const fs::path& file, Fault& fault);
    static Image fromSvg(const std::string& svg, int width, int height, Fault& fault);

    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Without its transparent margins, but for one pixel that keeps the edges smooth.
    Image trimmed() const;
    // Gives transparent pixels their neighbours' colour, so that linear filtering shows no dark fringe.
    void bleed();
    std::string toJpeg(Fault& fault) const;
    std::string toPng() const;
    // For the game to load: a large grainy picture is left uncompressed, as inflating it would hold a scene
    // up.
    std::string toQuickPng() const;

    int width, height;
    std::vector<Pixel> pixels;
};

// A Cairo surface to draw on.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return context_.get(); }
    Image toImage() const;

private:
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> context_;
};

}  // namespace bake
