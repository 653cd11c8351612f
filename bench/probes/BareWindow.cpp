// The yardstick for the game's start and its memory: a window like the game's that shows one empty frame.
// It prints the kernel's account of its process.
#include <SDL.h>

#include <fstream>
#include <iostream>

int main()
{
    constexpr int kWidth = 1080;
    constexpr int kHeight = 1920;
    constexpr double kDesktopShare = 0.92;

    SDL_Rect desktop{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return EXIT_FAILURE;
    const int height = std::min(kHeight, static_cast<int>(kDesktopShare * desktop.h));
    SDL_Window* window = SDL_CreateWindow("", 0, 0, height * kWidth / kHeight, height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::cout << std::ifstream("/proc/self/status").rdbuf();
}
