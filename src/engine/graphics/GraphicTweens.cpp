#include "engine/graphics/GraphicTweens.h"

namespace engine::tween
{
namespace
{

template <class T>
Tween FloatProperty(T& target, float (T::*get)() const, void (T::*set)(float), float to, float seconds)
{
    return Float(&target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween MaterialValue(Graphic& target, float Material::*member, float to, float seconds)
{
    const auto get = [&target, member] { return target.Material().*member; };
    const auto set = [&target, member](float value) {
        Material material = target.Material();
        material.*member = value;
        target.SetMaterial(material);
    };
    return Float(&target, get, set, to, seconds);
}

Vec4 ToVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

} // namespace

Tween Fade(Graphic& target, float alpha, float seconds)
{
    return FloatProperty(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds)
{
    return FloatProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& target, Color color, float seconds)
{
    const auto get = [&target] { return ToVector(target.Color()); };
    const auto set = [&target](Vec4 value) { target.SetColor({value.r, value.g, value.b, value.a}); };
    return Property(&target, get, set, ToVector(color), seconds);
}

Tween FillAmount(Image& target, float amount, float seconds)
{
    return FloatProperty(target, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween MaskIn(Graphic& target, float amount, float seconds)
{
    return MaterialValue(target, &Material::maskIn, amount, seconds);
}

Tween MaskOut(Graphic& target, float amount, float seconds)
{
    return MaterialValue(target, &Material::maskOut, amount, seconds);
}

} // namespace engine::tween
