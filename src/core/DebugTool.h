// Diagnostic lines, which reach the log only while a developer has switched them on.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class DebugTool
{
public:
    static DebugTool& Instance() { return RunState<DebugTool>(); }

    bool StartPrint = false;

    void Log(std::string s) const { Write(LogLevel::Info, std::move(s)); }
    void LogError(std::string s) const { Write(LogLevel::Error, std::move(s)); }

private:
    void Write(LogLevel level, std::string line) const
    {
        if (StartPrint)
            engine::Log(level, std::move(line));
    }
};

} // namespace larkspur
