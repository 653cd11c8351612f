// The fields of a particle system. Times are seconds, angles degrees counter-clockwise from the right, and lengths
// the units of the system's object.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/graphics/Sprite.h"

namespace engine
{

// "10..20", or one number; each particle draws its own value.
struct ValueRange
{
    float min = 0;
    float max = 0;

    float Draw() const;
};

// Where particles are born: "point", "circle R", "ring R" or "box W H".
struct EmitterShape
{
    enum class Kind
    {
        Point,
        Circle,
        Ring,
        Box,
    };

    Kind kind = Kind::Point;
    Vec2 size{0};

    Vec2 DrawPoint() const;
};

template <>
struct FieldCodec<ValueRange>
{
    static ValueRange Parse(std::string_view text, const FieldContext&);
};

template <>
struct FieldCodec<EmitterShape>
{
    static EmitterShape Parse(std::string_view text, const FieldContext&);
};

struct EmitterSettings
{
    void Describe(Fields& fields);

    // When and how many.
    bool autoplay = true;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool prewarm = false;
    int burst = 0;
    float rate = 0;
    float trail = 0; // the distance that the object travels from one particle to the next
    int limit = 300;

    // At birth.
    EmitterShape shape;
    ValueRange life{1, 1};
    ValueRange speed;
    ValueRange direction{0, 360};
    bool outward = false;
    ValueRange size{32, 32};
    ValueRange rotation;
    ValueRange spin;
    std::vector<const Sprite*> sprites;
    std::vector<Color> colors;

    // From then on. The curves run from 0 at birth to 1 at death, and multiply.
    bool worldSpace = false;
    Vec2 gravity{0};
    float drag = 0;
    bool align = false;
    Curve<float> sizeOverLife;
    Curve<float> alphaOverLife;
    Curve<Color> colorOverLife;
    bool additive = false;
};

} // namespace engine
