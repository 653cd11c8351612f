// The system's player account and leaderboards.
#pragma once

#include <cstdint>
#include <string>

namespace engine
{

// A player account with leaderboards. A desktop has no such service, so this base is also the null back end:
// nobody is ever signed in.
class Social
{
public:
    virtual ~Social() = default;

    static Social& Current()
    {
        static Social none;
        return none;
    }

    virtual void Authenticate() {}
    virtual bool IsAuthenticated() const { return false; }
    virtual void ReportScore(std::int64_t /*score*/, const std::string& /*boardId*/) {}
    virtual void ShowLeaderboard() {}
};

} // namespace engine
