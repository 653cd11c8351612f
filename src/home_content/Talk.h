// What the presenters of a talk share: the meaning of a row's talk type, and the reading of its texts.
#pragma once

#include "core/GameManager.h"
#include "data/tables/TalkActionTemplate.h"

namespace larkspur::talk
{

inline constexpr int kFirstUnsized = 300; // bubbles of this type and above keep their size
inline constexpr int kThought = 301;
inline constexpr int kCall = 401;
inline constexpr int kMessage = 402;
inline constexpr int kLastMessage = 403;

constexpr bool IsGuest(int talkType)
{
    return talkType >= 101 && talkType <= 103;
}

constexpr bool IsHeroine(int talkType)
{
    return talkType >= 201 && talkType <= 203;
}

inline bool IsChinese()
{
    return Hub().GetSystemLanguage() == "cn";
}

// Empty for a cell that names no text.
inline std::string_view TextOf(const StringTemplate* row)
{
    return row ? std::string_view(row->text) : std::string_view();
}

} // namespace larkspur::talk
