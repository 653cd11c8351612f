#include "engine/storage/FolderLock.h"

#include <fmt/core.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine
{

// The lock is on the folder itself, which works on a full or read-only disk as a lock file would not.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (mDescriptor < 0 || flock(mDescriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return;

    close(mDescriptor);
    throw FolderInUseError(fmt::format(
        "Another copy of the game is already running on the data folder {}. Close it first.", folder.string()));
}

FolderLock::~FolderLock()
{
    if (mDescriptor >= 0)
        close(mDescriptor);
}

} // namespace engine
