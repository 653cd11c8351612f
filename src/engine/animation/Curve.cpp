/*
 * Cuts the text of a curve into keys with a time, an easing and a value that is still text, which
 * the Curve constructor parses afterwards. Semicolons separate the keys.
 */
#include "engine/animation/Curve.h"

namespace engine
{

std::vector<KeyText> ParseKeys(std::string_view text, Ease defaultEase)
{
    if (!Contains(text, ":"))
        return {{0, defaultEase, std::string(Trim(text))}};

    std::vector<KeyText> keys;
    for (const std::string& entry : Split(text, ";"))
    {
        // Allows a semicolon after the last key.
        if (Trim(entry).empty())
            continue;
        const std::vector<std::string> halves = Split(entry, ":");
        const std::vector<std::string_view> head = Words(halves.front());
        if (halves.size() != 2 || head.empty() || head.size() > 2)
            ThrowBadValue(entry, "key of the form \"time [easing]: value\"");

        const float time = ParseField<float>(head[0]);
        // Equal times are accepted and make a jump: with "0: 0; 1: 5; 1: 9" the value rises
        // towards 5 and is 9 from time 1 on.
        if (!keys.empty() && time < keys.back().time)
            ThrowBadValue(entry, "key later than the one before it");
        const Ease ease = head.size() == 2 ? ParseField<Ease>(head[1]) : defaultEase;
        keys.push_back({time, ease, std::string(Trim(halves[1]))});
    }
    return keys;
}

} // namespace engine
