// Texts of the string table. A key without a row reads as the key itself, with a warning in the log.
#pragma once

#include "core/Prelude.h"

#include <initializer_list>

namespace larkspur
{

// As stored; GameManager::GetText shapes it as well.
std::string StoredText(std::string_view key);

// Puts the values in the places of "{0}", "{1}" and so on. Any other brace stays.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

// The stored text with its places filled: `FormatText("@3025", 50)`.
template <class... Values>
std::string FormatText(std::string_view key, const Values&... values)
{
    return FillPlaceholders(StoredText(key), {fmt::format("{}", values)...});
}

// Turns each backslash and "n" into a line break.
std::string WithLineBreaks(std::string_view text);

// Fills every text on or below the object, inactive ones too, whose object is named with a key ("@2001").
void LocalizeTexts(GameObject& root);

} // namespace larkspur
