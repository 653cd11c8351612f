/*
 * Turns the property names that a track can key into functions that parse a key's text, read the
 * value from an object and write it back. Every value travels as a Vec4, so that one curve type
 * serves numbers, vectors, colors, flags and sprites; a scalar fills all four components and is
 * read back from x. Sprites are replaced by an index into a list in RunState, which the parser and
 * the getter extend and the setter reads.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/RunState.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"

#include <algorithm>

namespace engine
{
namespace
{

using Kind = AnimatedProperty::Kind;

// Curves hold numbers, so a keyed sprite goes by its place in this list.
struct KeyedSprites
{
    std::vector<const Sprite*> all;
};

Vec4 NumberOf(const Sprite* sprite)
{
    std::vector<const Sprite*>& all = RunState<KeyedSprites>().all;
    auto entry = std::ranges::find(all, sprite);
    // A new sprite goes to the end, so the numbers already stored in curves stay valid: with two
    // entries listed, the next one becomes 2. insert returns a usable iterator, which the old one
    // might not be once the vector has grown. A null sprite gets an entry like any other.
    if (entry == all.end())
        entry = all.insert(entry, sprite);
    return Vec4(static_cast<float>(entry - all.begin()));
}

const Sprite* SpriteOf(Vec4 number)
{
    // The number must come from NumberOf. The sprite property is Stepped, so no number in between
    // two keys is ever computed for it.
    return RunState<KeyedSprites>().all[static_cast<std::size_t>(number.x)];
}

Vec4 Pack(float value)
{
    return Vec4(value);
}

Vec4 Pack(bool value)
{
    return Vec4(value ? 1.0f : 0.0f);
}

Vec4 Pack(Vec2 value)
{
    // The spare components are always zero, because the animator compares whole vectors to see
    // whether a value is still the one it wrote.
    return {value, 0, 0};
}

Vec4 Pack(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

template <class T>
Vec4 Parse(std::string_view text)
{
    return Pack(ParseField<T>(text));
}

Vec4 GetPosition(GameObject& object)
{
    return Pack(Vec2(object.LocalPosition()));
}

void SetPosition(GameObject& object, Vec4 value)
{
    // A key carries only x and y, so z is taken from the object to keep its depth.
    object.SetLocalPosition({value.x, value.y, object.LocalPosition().z});
}

Vec4 GetRotation(GameObject& object)
{
    return Pack(object.LocalRotation());
}

void SetRotation(GameObject& object, Vec4 value)
{
    object.SetLocalRotation(value.x);
}

// Entries with the same getter and setter, such as "pos" and "offset", address the same property
// in two ways, and the animator compares the getters to notice that.
constexpr AnimatedProperty kProperties[] = {
    {"pos", Kind::Blended, Parse<Vec2>, GetPosition, SetPosition},
    {"offset", Kind::Added, Parse<Vec2>, GetPosition, SetPosition},
    {"rotation", Kind::Blended, Parse<float>, GetRotation, SetRotation},
    {"turn", Kind::Added, Parse<float>, GetRotation, SetRotation},
    {"x", Kind::Blended, Parse<float>, [](GameObject& object) { return Pack(object.LocalPosition().x); },
     [](GameObject& object, Vec4 value) { object.SetLocalX(value.x); }},
    {"y", Kind::Blended, Parse<float>, [](GameObject& object) { return Pack(object.LocalPosition().y); },
     [](GameObject& object, Vec4 value) { object.SetLocalY(value.x); }},
    {"scale", Kind::Blended, Parse<Vec2>, [](GameObject& object) { return Pack(Vec2(object.LocalScale())); },
     [](GameObject& object, Vec4 value) {
         object.SetLocalScale({value.x, value.y, object.LocalScale().z});
     }},
    {"size", Kind::Blended, Parse<Vec2>, [](GameObject& object) { return Pack(object.SizeDelta()); },
     [](GameObject& object, Vec4 value) { object.SetSizeDelta(value); }},
    {"alpha", Kind::Blended, Parse<float>,
     [](GameObject& object) { return Pack(object.GetOrAdd<CanvasGroup>().Alpha()); },
     [](GameObject& object, Vec4 value) { object.GetOrAdd<CanvasGroup>().SetAlpha(std::clamp(value.x, 0.0f, 1.0f)); }},
    {"color", Kind::Blended, Parse<Color>, [](GameObject& object) { return Pack(object.Get<Graphic>().Color()); },
     [](GameObject& object, Vec4 value) {
         object.Get<Graphic>().SetColor({value.r, value.g, value.b, value.a});
     }},
    {"fill", Kind::Blended, Parse<float>, [](GameObject& object) { return Pack(object.Get<Image>().FillAmount()); },
     [](GameObject& object, Vec4 value) { object.Get<Image>().SetFillAmount(value.x); }},
    {"active", Kind::Stepped, Parse<bool>, [](GameObject& object) { return Pack(object.IsActiveSelf()); },
     [](GameObject& object, Vec4 value) { object.SetActive(value.x != 0); }},
    {"sprite", Kind::Stepped, [](std::string_view text) { return NumberOf(ParseField<const Sprite*>(text)); },
     [](GameObject& object) { return NumberOf(object.Get<Image>().Sprite()); },
     [](GameObject& object, Vec4 value) { object.Get<Image>().SetSprite(SpriteOf(value)); }},
};

} // namespace

const AnimatedProperty* FindAnimatedProperty(std::string_view name)
{
    const auto property = std::ranges::find(kProperties, name, &AnimatedProperty::name);
    // The pointer leads into the static table, so tracks can keep it. Null tells the clip reader
    // that an attribute is a setting and not a set of keys.
    return property == std::end(kProperties) ? nullptr : property;
}

} // namespace engine
