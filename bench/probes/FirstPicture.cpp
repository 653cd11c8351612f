// Preloaded into a program, this ends it as soon as it has shown its first picture.
#include <SDL_render.h>
#include <dlfcn.h>

#include <cstdlib>

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::_Exit(EXIT_SUCCESS);
}
