// Preloaded into a program, this writes the wall-clock time of each picture that it shows to the file $FRAME_LOG,
// in seconds since 1970, one line each.
#include <SDL_render.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::FILE* const log = std::fopen(std::getenv("FRAME_LOG"), "w");
    present(renderer);
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(log, "%.6f\n", now.count());
    std::fflush(log);
}
