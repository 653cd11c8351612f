/*
 * Checks an address against a short list of schemes, then passes it to a launcher that SetLauncher
 * can replace. Refused addresses never reach the launcher, whichever one is set.
 */
#include "engine/system/AddressOpener.h"

#include "engine/app/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"

#include <SDL_misc.h>

#include <algorithm>
#include <array>

namespace engine
{
namespace
{

constexpr std::array kAcceptedStarts{"http://", "https://", "mailto:", "market://"};

// SDL passes the address to the desktop's opener as one argument, never through a command line.
bool LaunchOnDesktop(const std::string& address)
{
    // A headless run opens nothing: it logs the address and reports success.
    if (!Config().headless)
        return SDL_OpenURL(address.c_str()) == 0;
    LogInfo("Opening {}", address);
    return true;
}

struct Opener
{
    AddressOpener::Launcher launcher = LaunchOnDesktop;
};

bool IsAccepted(const std::string& address)
{
    const std::string lowered = ToLower(address);
    return std::ranges::any_of(kAcceptedStarts, [&](const char* start) { return lowered.starts_with(start); }) &&
           !HasControlCharacter(address);
}

} // namespace

// The launcher gets "a%20b" for "a b", while the log shows the address as the caller gave it.
bool AddressOpener::Open(const std::string& address)
{
    if (!IsAccepted(address))
    {
        LogWarning("Refused to open \"{}\": it is no http, https, mailto or market address", address);
        return false;
    }

    // Some desktop openers split their argument at spaces.
    const bool launched = RunState<Opener>().launcher(ReplaceAll(address, " ", "%20"));
    if (!launched)
        LogWarning("Could not open {}", address);
    return launched;
}

void AddressOpener::SetLauncher(Launcher launcher)
{
    RunState<Opener>().launcher = std::move(launcher);
}

} // namespace engine
