// What the room and the figure share: a tree of named images, which table rows fill with sprites.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/graphics/Image.h"

#include <map>

namespace larkspur
{

using ImageList = std::vector<Handle<Image>>;
using ImagesByName = std::map<std::string, Handle<Image>, std::less<>>;

// One picture of a decoration or of something to wear.
struct MountedPiece
{
    Image& image;
    std::string sprite;
    Vec3 position;

    // Gives the image that sprite at its native size, and moves it into place.
    void Place(const Sprite* picture) const;
};

// The images below the root in hierarchy order, but for those of passing effects, which lie within the given objects.
std::vector<Image*> MountImages(const GameObject& root, const std::vector<Handle<GameObject>>& effects);

// Throws when two images have one name.
ImagesByName IndexByName(std::span<Image* const> images);

// The image's name up to the first "_".
std::string_view GroupOf(const Image& image);

// Images whose group is no kind are left out.
template <class Kind>
std::map<Kind, ImageList> IndexByKind(std::span<Image* const> images)
{
    std::map<Kind, ImageList> kinds;
    for (Image* image : images)
        if (const std::optional<Kind> kind = ParseEnum<Kind>(GroupOf(*image)))
            kinds[*kind].emplace_back(image);
    return kinds;
}

// Empty for a kind that has no images.
template <class Kind>
ImageList ImagesOfKind(const std::map<Kind, ImageList>& kinds, Kind kind)
{
    const auto found = kinds.find(kind);
    return found == kinds.end() ? ImageList{} : found->second;
}

// These two read the cells of a row, and throw where they do not fit the images.
ImageList ImagesNamed(const ImagesByName& images, std::string_view mountPoints);
std::vector<MountedPiece> PiecesOf(const ImagesByName& images, std::string_view mountPoints, std::string_view sprites,
                                   std::string_view positions);

void Hide(const ImageList& images);

} // namespace larkspur
