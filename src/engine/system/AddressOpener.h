// Opens an address in the player's browser, mail program or store.
#pragma once

#include <functional>
#include <string>

namespace engine
{

class AddressOpener
{
public:
    // Hands an accepted address to the system; false when that failed.
    using Launcher = std::function<bool(const std::string& address)>;

    // Takes http, https, mailto and market addresses only. False, with a warning, for any other and on failure.
    static bool Open(const std::string& address);

    // Replaces the system's launcher for the rest of the run.
    static void SetLauncher(Launcher launcher);
};

} // namespace engine
