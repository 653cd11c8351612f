// The clips of animators, as read from XML.
#pragma once

#include "engine/animation/Curve.h"

namespace engine
{

// Something about an object that a track can key.
struct AnimatedProperty
{
    enum class Kind
    {
        Blended,
        Added, // to the value that the object had before the animator took hold of it
        Stepped,
    };

    std::string_view name;
    Kind kind;
    Vec4 (*parse)(std::string_view text);
    Vec4 (*get)(GameObject& object);
    void (*set)(GameObject& object, Vec4 value);
};

const AnimatedProperty* FindAnimatedProperty(std::string_view name);

struct AnimationTrack
{
    std::string target; // a descendant's name or a path of children; empty for the animator's own object
    bool optional = false;
    std::string origin; // the file and line, for error messages
    const AnimatedProperty* property = nullptr;
    Curve<Vec4> curve;
    float delay = 0;
    bool repeat = false;
};

struct AnimationClip
{
    std::string name;
    std::string origin;
    std::vector<std::string> triggers;
    float length = 0;
    bool loop = false;
    std::string next;
    bool destroy = false;
    std::vector<AnimationTrack> tracks;
};

struct AnimationSet
{
    // Reads the Clip elements inside an element.
    static std::shared_ptr<const AnimationSet> Read(const XmlNode& element);
    // The resource "animations/<name>", read once a run.
    static std::shared_ptr<const AnimationSet> Load(std::string_view name);

    std::vector<AnimationClip> clips;
};

template <>
struct FieldCodec<std::shared_ptr<const AnimationSet>>
{
    static std::shared_ptr<const AnimationSet> Parse(std::string_view name, const FieldContext&)
    {
        return name.empty() ? nullptr : AnimationSet::Load(name);
    }
};

} // namespace engine
