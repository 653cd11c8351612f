/*
 * Opens the library and looks the symbol up; failure of either step leaves the address null, so
 * one check reports both.
 */
#include "engine/base/LibraryFunction.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine
{

LibraryFunction::LibraryFunction(const std::string& library, const char* name)
{
    if (void* loaded = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL))
        mAddress = dlsym(loaded, name);
    if (!mAddress)
        throw std::runtime_error(fmt::format("Cannot load {}: {}", name, dlerror()));
}

} // namespace engine
