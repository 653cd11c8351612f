/*
 * Turns attribute text into typed values and writes them through the field list that a component
 * has described. Read finds the field for each attribute by name and calls its stored parse
 * function, which ends in the codec for that type. Parse errors travel up as exceptions to Read,
 * which puts the attribute's name before them and reports them through the element.
 */
#include "engine/scene/Fields.h"

#include "engine/base/HtmlColor.h"
#include "engine/base/Xml.h"

#include <algorithm>

namespace engine
{
namespace
{

template <class Vector>
Vector ParseVector(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    // One number fills every part: "2" gives (2, 2, 2) for a Vec3.
    if (words.size() == 1)
        return Vector(ParseField<float>(words[0]));

    // Z may be left out.
    const bool complete = std::ssize(words) == Vector::length() || (words.size() == 2 && Vector::length() == 3);
    if (!complete)
        ThrowBadValue(text, fmt::format("list of {} numbers", Vector::length()));
    // Starting from zero leaves Z at 0 when it is left out: "1 2" becomes (1, 2, 0).
    Vector vector(0);
    for (int i = 0; i < std::ssize(words); ++i)
        vector[i] = ParseField<float>(words[i]);
    return vector;
}

Color ParseColor(std::string_view text)
{
    const std::optional<Color> color = ParseHtmlColor(text);
    if (!color || !text.starts_with('#'))
        ThrowBadValue(text, "colour");
    return *color;
}

} // namespace

GameObject& FieldContext::Resolve(std::string_view name) const
{
    // The plain context knows no objects, so any name fails unless a derived context overrides
    // this.
    throw std::invalid_argument(fmt::format("there is no object \"{}\"", name));
}

void ThrowBadValue(std::string_view text, std::string_view expected)
{
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, expected));
}

template <class T>
T FieldCodec<T>::Parse(std::string_view text, const FieldContext&)
{
    if constexpr (std::is_same_v<T, std::string>)
    {
        return T(text);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (text != "true" && text != "false")
            ThrowBadValue(text, "switch (true or false)");
        return text == "true";
    }
    else if constexpr (std::is_arithmetic_v<T>)
    {
        const std::optional<T> number = ParseNumber<T>(text);
        if (!number)
            ThrowBadValue(text, std::is_integral_v<T> ? "whole number" : "number");
        return *number;
    }
    else if constexpr (std::is_same_v<T, Color>)
    {
        return ParseColor(text);
    }
    else
    {
        return ParseVector<T>(text);
    }
}

// Parse's general body lives here, so a type that relies on it must be instantiated in this list,
// or linking fails.
template struct FieldCodec<bool>;
template struct FieldCodec<int>;
template struct FieldCodec<float>;
template struct FieldCodec<std::string>;
template struct FieldCodec<Vec2>;
template struct FieldCodec<Vec3>;
template struct FieldCodec<Vec4>;
template struct FieldCodec<Color>;

void Fields::Read(const XmlNode& element, const FieldContext& context) const
{
    for (const auto& [name, value] : element.attributes)
    {
        // Fields added through Keep have an empty name and no parse function; an XML attribute
        // always has a name, so it cannot match them.
        const auto field = std::ranges::find(mFields, name, &Field::name);
        if (field == mFields.end())
            element.Fail(fmt::format("<{}> has no field \"{}\"", element.name, name));
        try
        {
            field->parse(field->value, value, context);
        }
        catch (const std::exception& error)
        {
            element.Fail(fmt::format("{}: {}", name, error.what()));
        }
    }
}

} // namespace engine
