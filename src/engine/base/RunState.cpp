#include "engine/base/RunState.h"

#include <cstdlib>
#include <vector>

namespace engine::detail
{
namespace
{
std::vector<void (*)()> gReleases;
}

void AtEndOfRun(void (*release)())
{
    // State that is used without an engine must still go before the table of entities does.
    [[maybe_unused]] static const int registered = std::atexit(EndRun);
    gReleases.push_back(release);
}

void EndRun()
{
    while (!gReleases.empty())
    {
        const auto release = gReleases.back();
        gReleases.pop_back();
        release();
    }
}

} // namespace engine::detail
