// Functions of shared libraries that are too heavy to load at every start.
#pragma once

#include <string>

namespace engine
{

// Converts to a pointer to the function, whose type the caller vouches for. The library stays loaded.
class LibraryFunction
{
public:
    // Throws a std::runtime_error when the library or the function is missing.
    LibraryFunction(const std::string& library, const char* name);

    template <class Function>
    operator Function*() const
    {
        return reinterpret_cast<Function*>(mAddress);
    }

private:
    void* mAddress = nullptr;
};

} // namespace engine
