/*
 * Draws the random values that a particle is born with, and reads ranges and shapes from their
 * text form. Describe ties each setting to its field name for the particle system that owns the
 * settings. All draws use Random::Cosmetic.
 */
#include "engine/animation/EmitterSettings.h"

#include "engine/time/Random.h"

#include <cmath>

namespace engine
{

float ValueRange::Draw() const
{
    // Equal ends use up no random number.
    return min == max ? min : Random::Cosmetic::Range(min, max);
}

Vec2 EmitterShape::DrawPoint() const
{
    if (kind == Kind::Point)
        return Vec2(0);
    // The box is centered on the origin: a width of 200 spans -100 to 100.
    if (kind == Kind::Box)
        return size * Vec2{Random::Cosmetic::Range(-0.5f, 0.5f), Random::Cosmetic::Range(-0.5f, 0.5f)};

    const float angle = Random::Cosmetic::Range(0.0f, 2 * kPi);
    // The root spreads the points evenly over the disc.
    const float reach = kind == Kind::Ring ? 1 : std::sqrt(Random::Cosmetic::Range(0.0f, 1.0f));
    // The components of size act as separate radii. For a circle, a draw of 0.25 gives a reach of
    // 0.5, as the inner half of the radius covers a quarter of the area.
    return size * reach * Vec2(std::cos(angle), std::sin(angle));
}

ValueRange FieldCodec<ValueRange>::Parse(std::string_view text, const FieldContext&)
{
    const std::vector<std::string> ends = Split(text, "..");
    if (ends.size() > 2)
        ThrowBadValue(text, "range");
    const float first = ParseField<float>(ends.front());
    // A single number is both the front and the back entry, so both ends become equal. Reversed
    // ends are put in order: "20..10" gives 10 to 20.
    const float last = ParseField<float>(ends.back());
    return {std::min(first, last), std::max(first, last)};
}

EmitterShape FieldCodec<EmitterShape>::Parse(std::string_view text, const FieldContext&)
{
    using Kind = EmitterShape::Kind;
    if (text == "point")
        return {};
    // Each prefix ends in its space, so the numbers start right after the first space: "box 200
    // 50" passes on "200 50".
    for (const auto& [prefix, kind] : {std::pair("circle ", Kind::Circle), {"ring ", Kind::Ring}, {"box ", Kind::Box}})
        if (text.starts_with(prefix))
            return {kind, ParseField<Vec2>(text.substr(text.find(' ') + 1))};
    ThrowBadValue(text, "shape (point, circle R, ring R or box W H)");
}

void EmitterSettings::Describe(Fields& fields)
{
    fields("autoplay", autoplay);
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("burst", burst);
    fields("rate", rate);
    fields("trail", trail);
    fields("limit", limit);
    fields("shape", shape);
    fields("life", life);
    fields("speed", speed);
    fields("direction", direction);
    fields("outward", outward);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("worldSpace", worldSpace);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("align", align);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
    fields("additive", additive);
}

} // namespace engine
