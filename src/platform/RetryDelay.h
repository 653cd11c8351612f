// The pause before the next attempt at a web request.
#pragma once

#include <algorithm>
#include <utility>

namespace larkspur
{

// 2, 4, 8 ... seconds, up to a day.
class RetryDelay
{
public:
    // The delay for this retry; the next one is twice as long.
    int Take() { return std::exchange(mSeconds, std::min(mSeconds * 2, kLongestSeconds)); }

private:
    static constexpr int kLongestSeconds = 24 * 60 * 60;
    int mSeconds = 2;
};

} // namespace larkspur
