// Reports, as a probe does, the resident memory of a window that shows nothing, and again once it has shown
// one textured quad, for which a software rasteriser has to start its compiler.
#include <SDL.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace {

void showAndReport(SDL_Renderer* renderer, const char* name) {
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);

    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    std::cout << name << ' ' << resident * getpagesize() / 1e6 << '\n';
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL), -1, 0);
    if (!renderer) return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    showAndReport(renderer, "empty");

    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    showAndReport(renderer, "oneQuad");
}
