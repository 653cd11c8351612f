// libcurl brings thirty other libraries with it, and most runs make no request, so it is loaded on first use.
#pragma once

#include "engine/base/LibraryFunction.h"

namespace engine
{

inline LibraryFunction CurlFunction(const char* name)
{
    return {"libcurl.so.4", name};
}

} // namespace engine
