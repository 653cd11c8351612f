/*
 * Looks texts up in the string table, fills their numbered places and puts them on the scene's
 * text components.
 */
#include "core/Texts.h"

#include "core/GameManager.h"
#include "data/tables/StringTemplate.h"
#include "engine/text/Text.h"

namespace larkspur
{

std::string StoredText(std::string_view key)
{
    if (const StringTemplate* row = StringTemplate::Tem(key))
        return row->text;
    LogWarning("There is no text \"{}\"", key);
    return std::string(key);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string filled;
    while (!pattern.empty())
    {
        // A place is one digit below the number of values: with two values "{1}" is replaced,
        // while "{2}" and "{10}" are copied one character at a time.
        const bool isPlace = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
                             pattern[1] - '0' < std::ssize(values);
        if (isPlace)
            filled += values.begin()[pattern[1] - '0'];
        else
            filled += pattern[0];
        // What was filled in is not scanned again, so a value that itself contains "{0}" stays as
        // it is.
        pattern.remove_prefix(isPlace ? 3 : 1);
    }
    return filled;
}

std::string WithLineBreaks(std::string_view text)
{
    return ReplaceAll(text, "\\n", "\n");
}

void LocalizeTexts(GameObject& root)
{
    for (Text* text : root.FindAllInTree<Text>())
        if (const std::string& name = text->Object().Name(); name.starts_with('@'))
            text->SetText(GameManager::GetText(name));
}

} // namespace larkspur
