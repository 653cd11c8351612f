// Listening to the log.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace engine
{

struct LogEntry
{
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string trace; // where an error or exception was logged, one caller a line
};

// Raised for every entry of this run, except those that a handler itself logs.
Event<const LogEntry&>& LogHook();

// Whether entries are also written to standard error, as they are at first.
void SetLogEcho(bool echo);

} // namespace engine
