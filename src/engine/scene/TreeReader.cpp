/*
 * Turns parsed XML into a tree of objects in two passes per file: the first makes the objects,
 * sets their properties and adds or matches their components, the second reads the component
 * fields. A template is read onto the same object by a nested FileReader before the including
 * element's own attributes and children, so these override what it brought. OnLoaded waits until
 * the outermost reader is done, so components from templates get it once, with the tree complete.
 * An exception on the way destroys the half-built tree and goes on to the caller.
 */
#include "engine/scene/TreeReader.h"

#include "engine/base/RunState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <map>

namespace engine
{
namespace
{

// The outermost file has depth 0, so a chain of 16 includes is read and the one after it is
// refused. This is what ends a template that includes itself.
constexpr int kDeepestInclude = 16;

// Takes a preset name or four numbers in the order min x, min y, max x, max y. "stretch-x" gives
// 0, 0.5, 1, 0.5: the full width of the parent at half its height.
Vec4 ParseAnchors(std::string_view text)
{
    static const std::map<std::string_view, Vec4> kPresets{
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},      {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},        {"stretch-x", {0, 0.5, 1, 0.5}},  {"stretch-y", {0.5, 0, 0.5, 1}},
        {"top-stretch", {0, 1, 1, 1}},    {"bottom-stretch", {0, 0, 1, 0}},
    };
    const auto preset = kPresets.find(text);
    return preset == kPresets.end() ? ParseField<Vec4>(text) : preset->second;
}

// The pivot takes part in the offsets but keeps the anchored position when it changes, so a pivot
// applied after an inset shifts the rectangle.
void SetProperty(GameObject& object, std::string_view property, std::string_view value)
{
    if (property == "name")
    {
        object.SetName(std::string(value));
    }
    else if (property == "active")
    {
        object.SetActive(ParseField<bool>(value));
    }
    else if (property == "pos")
    {
        object.SetAnchoredPosition(ParseField<Vec2>(value));
    }
    else if (property == "size")
    {
        // This is the difference to the area between the anchors. With both anchors on one point
        // it is the size itself; under "stretch-x" a width of -20 leaves the rectangle 20 narrower
        // than its parent.
        object.SetSizeDelta(ParseField<Vec2>(value));
    }
    else if (property == "pivot")
    {
        object.SetPivot(ParseField<Vec2>(value));
    }
    else if (property == "rotation")
    {
        object.SetLocalRotation(ParseField<float>(value));
    }
    else if (property == "scale")
    {
        // Two numbers leave the depth at 1, so "2 3" becomes 2, 3, 1. Other counts are taken as
        // parsed.
        const Vec3 scale = ParseField<Vec3>(value);
        object.SetLocalScale(Words(value).size() == 2 ? Vec3(Vec2(scale), 1) : scale);
    }
    else if (property == "anchor")
    {
        const Vec4 anchors = ParseAnchors(value);
        object.SetAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
    }
    else if (property == "inset")
    {
        // The order is left, top, right, bottom, each counted inwards. With y pointing up, 10 20
        // 30 40 gives the lower left offset 10, 40 and the upper right offset -30, -20.
        const Vec4 inset = ParseField<Vec4>(value);
        object.SetOffsets({inset[0], inset[3]}, {-inset[2], -inset[1]});
    }
    else if (property == "layer")
    {
        if (LayerNumber(value) < 0)
            ThrowBadValue(value, "layer");
        object.SetLayer(LayerNumber(value));
    }
    else
    {
        // SetProperties catches this type and adds the attribute's name and the element to the
        // message.
        throw std::invalid_argument("an object has no such field");
    }
}

void SetProperties(GameObject& object, const XmlNode& element)
{
    // The selector says which object or template the element is about and has been used by the
    // time the properties are set. The other of the two words is refused as an unknown field: an
    // Edit cannot take a template.
    const std::string_view selector = element.name == "Edit" ? "object" : "template";
    for (const auto& [property, value] : element.attributes)
    {
        try
        {
            if (property != selector)
                SetProperty(object, property, value);
        }
        catch (const std::invalid_argument& error)
        {
            element.Fail(fmt::format("{}: {}", property, error.what()));
        }
    }
}

// "a/b" is the first "b" below the first "a".
GameObject* FindBelow(GameObject& start, std::string_view path)
{
    // There is no way back up: if the first "a" holds no "b", the result is null even when a
    // second "a" holds one.
    GameObject* object = &start;
    for (const std::string& name : Split(path, "/"))
        object = object ? object->FindDescendant(name) : nullptr;
    return object;
}

// A name stands for the component's own object, else for one below it, else for one anywhere in the file.
class NameScope : public FieldContext
{
public:
    NameScope(GameObject& owner, GameObject& fileRoot) : mOwner(owner), mFileRoot(fileRoot) {}

    GameObject& Resolve(std::string_view name) const override
    {
        if (name == "." || name == mOwner.Name())
            return mOwner;
        for (GameObject* start : {&mOwner, &mFileRoot})
            if (GameObject* found = FindBelow(*start, name))
                return *found;
        // The root's own name is tried after the names below it. What is still unknown is left to
        // the base class.
        return name == mFileRoot.Name() ? mFileRoot : FieldContext::Resolve(name);
    }

private:
    GameObject& mOwner;
    GameObject& mFileRoot;
};

// Reads one file onto an object. Fields are read last, when everything that they can refer to exists.
class FileReader
{
public:
    // The first pass stores pointers to XML nodes, so the element must outlive the constructor,
    // which does the whole job. The root given to NameScope is this file's root, so names in a
    // template are looked up within the template's own tree.
    FileReader(GameObject& root, const XmlNode& element, int depth) : mDepth(depth)
    {
        ReadObject(root, element);
        for (const auto& [component, fields] : mComponents)
            ReadFields(*component, *fields, NameScope(component->Object(), root));
    }

private:
    void ReadObject(GameObject& object, const XmlNode& element)
    {
        if (const std::string* path = element.Find("template"))
            Include(object, *path, element);
        SetProperties(object, element);

        // Taken after the template and before the children, so a component that this element adds
        // is not matched by a later child. With one inherited component and two elements of its
        // class, the first element overrides it and the second adds another.
        std::vector<Component*> inherited;
        for (const auto& component : object.Components())
            inherited.push_back(component.get());

        // Children are read in file order, so an Edit finds objects from the template or from
        // earlier elements, not from later ones.
        for (const XmlNode& child : element.children)
        {
            if (child.name == "Object")
                ReadObject(NewChild(object), child);
            else if (child.name == "Edit")
                ReadObject(EditTarget(object, child), child);
            else
                mComponents.emplace_back(&ComponentFor(object, child, inherited), &child);
        }
    }

    void Include(GameObject& object, const std::string& path, const XmlNode& element) const
    {
        if (!TemplateExists(path))
            element.Fail(fmt::format("there is no template \"{}\"", path));
        if (mDepth == kDeepestInclude)
            element.Fail(fmt::format("the template \"{}\" includes itself", path));
        // The template's fields are read in here too, before the including element can rename the
        // object, so they resolve against the template's own names.
        FileReader(object, LoadXml(path), mDepth + 1);
    }

    static GameObject& NewChild(GameObject& parent)
    {
        GameObject& child = GameObject::Create({}, &parent);
        // Setting anchors keeps the anchored position, so a child without a "pos" ends with its
        // pivot on its anchor point, whatever anchors it is given.
        child.SetAnchoredPosition({0, 0});
        return child;
    }

    static GameObject& EditTarget(GameObject& object, const XmlNode& edit)
    {
        GameObject* target = FindBelow(object, edit.Require("object"));
        if (!target)
            edit.Fail(fmt::format("there is no object \"{}\"", edit.Require("object")));
        return *target;
    }

    // The element overrides an inherited component of its class, once; otherwise it adds one.
    static Component& ComponentFor(GameObject& object, const XmlNode& element, std::vector<Component*>& inherited)
    {
        const ComponentFactory factory = FindComponentFactory(element.name);
        if (!factory)
            element.Fail(fmt::format("there is no component \"{}\"", element.name));

        // The factory identifies the class. Erasing the match below lets the next element of that
        // class reach the next inherited component.
        const auto match = std::ranges::find(inherited, factory, &Component::Factory);
        if (match == inherited.end())
            return object.AddComponent(factory);
        Component& component = **match;
        inherited.erase(match);
        return component;
    }

    static void ReadFields(Component& component, const XmlNode& element, const FieldContext& scope)
    {
        // Starts from the current state, so an element without the attribute leaves it as
        // inherited. The value goes through a local because SetEnabled has to apply it, once the
        // fields are in place.
        bool enabled = component.IsEnabled();
        Fields fields;
        component.Describe(fields);
        fields("enabled", enabled);
        fields.Read(element, scope);
        component.SetEnabled(enabled);
        try
        {
            component.ReadElements(element);
        }
        catch (const std::invalid_argument& error)
        {
            element.Fail(error.what());
        }
    }

    int mDepth;
    std::vector<std::pair<Component*, const XmlNode*>> mComponents;
};

} // namespace

GameObject& ReadTree(const XmlNode& element)
{
    if (element.name != "Object" && element.name != "Scene")
        element.Fail("a file begins with <Object> or <Scene>");

    // The new object has no parent and is not at the top level, so nothing below it becomes active
    // while it is being read.
    GameObject& root = RunState<World>().NewObject({});
    try
    {
        FileReader(root, element, 0);
        for (Component* component : root.FindAllInTree<Component>())
            component->OnLoaded();
        return root;
    }
    catch (...)
    {
        root.DestroyImmediately();
        throw;
    }
}

} // namespace engine
