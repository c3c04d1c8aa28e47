// Reports, as a probe does, the resident memory of a window that shows nothing.
#include <SDL.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL), -1, 0);
    if (!renderer) return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);

    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    std::cout << "resident " << resident * getpagesize() / 1e6 << '\n';
}
