// The log. Listen to it through engine/base/LogHook.h.
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
    Exception,
};

void Log(LogLevel level, std::string message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs the exception that is being handled. Call it from a catch block only.
void LogCurrentException();

// Runs `work`; an exception ends only that work and is logged. Returns whether the work ran to its end.
template <class Work>
bool RunGuarded(Work&& work)
{
    try
    {
        work();
        return true;
    }
    catch (...)
    {
        LogCurrentException();
        return false;
    }
}

} // namespace engine
