// How a component names the fields that templates set and copies keep:
//
//     void Tips::Describe(Fields& fields)
//     {
//         fields("Text_Info", Text_Info);
//         fields("LifeTime", LifeTime);
//     }
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"

namespace engine
{

// What a field needs in order to refer to other objects of its tree.
class FieldContext
{
public:
    // While reading: the object that a name in the file stands for. Throws when there is none.
    virtual GameObject& Resolve(std::string_view name) const;
    // While copying: the copy of an entity inside the copied tree; any other entity stands for itself.
    virtual Entity* Remap(Entity* original) const { return original; }
};

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

// Specialise this to give templates another kind of field. Parse throws on a text that it cannot read.
template <class T>
struct FieldCodec
{
    // For bool, int, float, std::string, Vec2, Vec3, Vec4 ("1 2", "1,2", or one number for all) and
    // Color ("#RRGGBB" or "#RRGGBBAA").
    static T Parse(std::string_view text, const FieldContext& context);
};

template <class T>
T ParseField(std::string_view text)
{
    return FieldCodec<T>::Parse(text, FieldContext{});
}

template <NamedEnum E>
struct FieldCodec<E>
{
    static E Parse(std::string_view text, const FieldContext&)
    {
        const std::optional<E> value = ParseEnum<E>(text);
        if (!value)
            ThrowBadValue(text, TypeName(typeid(E)));
        return *value;
    }
};

// An object, or its component, by the object's name.
template <class T>
struct FieldCodec<Handle<T>>
{
    static Handle<T> Parse(std::string_view text, const FieldContext& context)
    {
        if (text.empty())
            return {};
        if constexpr (std::is_same_v<T, GameObject>)
            return context.Resolve(text);
        else
            return context.Resolve(text).template Get<T>();
    }
};

// Entries separated by commas.
template <class T>
struct FieldCodec<std::vector<T>>
{
    static std::vector<T> Parse(std::string_view text, const FieldContext& context)
    {
        std::vector<T> values;
        if (!text.empty())
            for (const std::string& entry : Split(text, ","))
                values.push_back(FieldCodec<T>::Parse(Trim(entry), context));
        return values;
    }
};

template <class T>
void CopyField(T& to, const T& from, const FieldContext&)
{
    to = from;
}

template <class T>
void CopyField(Handle<T>& to, const Handle<T>& from, const FieldContext& context)
{
    to = static_cast<T*>(context.Remap(from.Get()));
}

template <class T>
void CopyField(std::vector<Handle<T>>& to, const std::vector<Handle<T>>& from, const FieldContext& context)
{
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        CopyField(to[i], from[i], context);
}

class Fields
{
public:
    struct Field
    {
        std::string_view name;
        void* value;
        void (*parse)(void* value, std::string_view text, const FieldContext&);
        void (*copy)(void* to, const void* from, const FieldContext&);
    };

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        mFields.push_back({name, &value, &Parse<T>, &Copy<T>});
    }

    // A field that copies keep but that no attribute sets, such as what ReadElements has read.
    template <class T>
    void Keep(T& value)
    {
        mFields.push_back({{}, &value, nullptr, &Copy<T>});
    }

    const std::vector<Field>& All() const { return mFields; }
    void Clear() { mFields.clear(); }

    // Sets the listed fields from an element's attributes; an unknown one or a bad value is an AssetError.
    void Read(const XmlNode& element, const FieldContext& context = {}) const;

private:
    template <class T>
    static void Parse(void* value, std::string_view text, const FieldContext& context)
    {
        *static_cast<T*>(value) = FieldCodec<T>::Parse(text, context);
    }

    template <class T>
    static void Copy(void* to, const void* from, const FieldContext& context)
    {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), context);
    }

    std::vector<Field> mFields;
};

} // namespace engine
