/*
 * Builds animation sets from XML. Each Track element is expanded into one track for every pairing
 * of a target and a keyed property, and its attributes are told apart by name: those that
 * FindAnimatedProperty knows hold keys, the others are settings. Sets loaded by name are kept in a
 * map in RunState, so animators that name the same resource share one read-only set.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/RunState.h"
#include "engine/base/Xml.h"

#include <map>

namespace engine
{
namespace
{

struct SharedSets
{
    // The transparent comparison lets Load search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> byName;
};

// What a Track element says besides its keys.
struct TrackSettings
{
    std::vector<std::string> targets;
    bool optional = false;
    bool repeat = false;
    Ease ease = Ease::Linear;
    float stagger = 0;
};

std::string Origin(const XmlNode& element)
{
    return fmt::format("{}:{}", element.file, element.line);
}

TrackSettings ReadSettings(XmlNode element)
{
    // The element is a copy, so the keyed attributes can be removed to leave only settings for
    // Fields, while ReadTracks still finds them in the original.
    std::erase_if(element.attributes, [](const XmlNode::Attribute& key) { return FindAnimatedProperty(key.name); });

    TrackSettings settings;
    Fields fields;
    fields("target", settings.targets);
    fields("optional", settings.optional);
    fields("repeat", settings.repeat);
    fields("ease", settings.ease);
    fields("stagger", settings.stagger);
    fields.Read(element);
    // The empty name means the animator's own object. Without it, the loop over targets in
    // ReadTracks would produce no track at all.
    if (settings.targets.empty())
        settings.targets.emplace_back();
    return settings;
}

Curve<Vec4> ReadCurve(const XmlNode& element, const AnimatedProperty& property, Ease ease)
{
    try
    {
        return {ParseKeys(element.Require(property.name), ease), property.parse};
    }
    catch (const std::exception& error)
    {
        // Neither ParseKeys nor the value parser knows which property it is reading, so the name
        // is put in front here.
        element.Fail(fmt::format("{}: {}", property.name, error.what()));
    }
}

// One element stands for a track for each of its targets and properties.
void ReadTracks(const XmlNode& element, std::vector<AnimationTrack>& tracks)
{
    if (element.name != "Track")
        element.Fail(fmt::format("a clip holds Track elements, not {}", element.name));

    const TrackSettings settings = ReadSettings(element);
    for (const XmlNode::Attribute& attribute : element.attributes)
    {
        const AnimatedProperty* property = FindAnimatedProperty(attribute.name);
        if (!property)
            continue;
        AnimationTrack track{.optional = settings.optional,
                             .origin = Origin(element),
                             .property = property,
                             .curve = ReadCurve(element, *property, settings.ease),
                             .repeat = settings.repeat};
        for (const std::string& target : settings.targets)
        {
            track.target = target;
            tracks.push_back(track);
            // The same track is copied for each target with a growing delay: a stagger of 0.1
            // gives three targets 0, 0.1 and 0.2. The next property starts again from 0.
            track.delay += settings.stagger;
        }
    }
}

AnimationClip ReadClip(const XmlNode& element)
{
    if (element.name != "Clip")
        element.Fail(fmt::format("an animator holds Clip elements, not {}", element.name));

    AnimationClip clip{.name = element.Require("name"), .origin = Origin(element)};
    for (const XmlNode& child : element.children)
        ReadTracks(child, clip.tracks);

    Fields fields;
    fields("name", clip.name);
    fields("triggers", clip.triggers);
    fields("length", clip.length);
    fields("loop", clip.loop);
    fields("next", clip.next);
    fields("destroy", clip.destroy);
    // Has to come before the length is worked out, which depends on loop: keys that end at 0.5
    // with a delay of 0.2 make 0.7 seconds, but 0.5 in a loop.
    fields.Read(element);

    // In a loop, a delay only shifts the phase.
    if (!element.Find("length"))
        for (const AnimationTrack& track : clip.tracks)
            clip.length = std::max(clip.length, track.curve.EndTime() + (clip.loop ? 0 : track.delay));
    return clip;
}

} // namespace

std::shared_ptr<const AnimationSet> AnimationSet::Read(const XmlNode& element)
{
    auto set = std::make_shared<AnimationSet>();
    for (const XmlNode& child : element.children)
        set->clips.push_back(ReadClip(child));
    return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(std::string_view name)
{
    auto& sets = RunState<SharedSets>().byName;
    if (const auto known = sets.find(name); known != sets.end())
        return known->second;
    // The file is read before the map is touched, so an exception leaves no entry behind.
    return sets.emplace(name, Read(LoadXml(fmt::format("animations/{}", name)))).first->second;
}

} // namespace engine
