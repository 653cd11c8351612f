/*
 * Sends each entry to standard error first and then to the listeners of the current run. The
 * listeners are run state, created when one first asks for the hook, while the echo switch is a
 * plain global that outlasts a run.
 */
#include "engine/base/LogHook.h"

#include "engine/base/RunState.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace engine
{
namespace
{

struct Logger
{
    Event<const LogEntry&> hook;
    bool inHook = false;
};

bool gEcho = true;

std::string CaptureTrace()
{
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);

    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; lines && i < count; ++i)
    {
        // Without the folder, which may hold the player's name.
        const std::string_view line = lines[i];
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole line.
        trace.append(line.substr(line.rfind('/') + 1)).push_back('\n');
    }
    return trace;
}

} // namespace

void Log(LogLevel level, std::string message)
{
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    if (gEcho)
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], message.c_str());

    // Logging must not create the state, so with no listener yet the entry is only echoed.
    Logger* logger = RunStateIfAny<Logger>();
    if (!logger || logger->inHook)
        return;
    // A handler that logs gets echoed but does not raise the hook again, which would recurse.
    // Callbacks catch their own exceptions, so the flag is reset below.
    logger->inHook = true;
    logger->hook({level, std::move(message), level >= LogLevel::Error ? CaptureTrace() : std::string()});
    logger->inHook = false;
}

void LogCurrentException()
{
    try
    {
        // Rethrowing recovers the type of the exception in flight; with none, the program would
        // terminate.
        throw;
    }
    catch (const std::exception& error)
    {
        Log(LogLevel::Exception, error.what());
    }
    catch (...)
    {
        Log(LogLevel::Exception, "An exception of unknown type");
    }
}

Event<const LogEntry&>& LogHook()
{
    return RunState<Logger>().hook;
}

void SetLogEcho(bool echo)
{
    gEcho = echo;
}

} // namespace engine
