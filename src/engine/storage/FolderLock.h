// Keeps a second copy of the game out of the data folder.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine
{

// Another running program holds the folder. The message is meant for the player.
class FolderInUseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Claims a folder for this process. The system drops the claim however the process ends, so it never goes stale.
class FolderLock
{
public:
    // Throws FolderInUseError. A folder that cannot be opened is left unclaimed: nobody can save there.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mDescriptor;
};

} // namespace engine
