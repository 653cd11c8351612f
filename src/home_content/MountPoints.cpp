/*
 * Turns a tree of images into lookup tables, and the cells of a table row into pictures for those
 * images. PiecesOf only gathers and checks; nothing in the scene changes until Place is called on
 * a piece, so a row that does not fit throws first.
 */
#include "home_content/MountPoints.h"

#include "engine/scene/Fields.h"

#include <algorithm>
#include <stdexcept>

namespace larkspur
{

void MountedPiece::Place(const Sprite* picture) const
{
    image.SetSprite(picture);
    // The native size is that of the sprite, so the sprite has to be set before it.
    image.SetNativeSize();
    image.Object().SetLocalPosition(position);
}

std::vector<Image*> MountImages(const GameObject& root, const std::vector<Handle<GameObject>>& effects)
{
    std::vector<Image*> images = root.FindAllInTree<Image>();
    // Empty handles are skipped, so a caller may pass effects that do not exist at the moment.
    for (const Handle<GameObject>& effect : effects)
        if (effect)
            std::erase_if(images, [&](const Image* image) { return image->Object().IsWithin(*effect); });
    return images;
}

ImagesByName IndexByName(std::span<Image* const> images)
{
    ImagesByName index;
    for (Image* image : images)
        if (!index.emplace(image->Object().Name(), image).second)
            throw std::runtime_error(fmt::format("{} is a second mount point of that name", image->Object().Path()));
    return index;
}

std::string_view GroupOf(const Image& image)
{
    const std::string_view name = image.Object().Name();
    // "Lamp_2" gives "Lamp". Without an underscore the whole name is the group.
    return name.substr(0, name.find('_'));
}

ImageList ImagesNamed(const ImagesByName& images, std::string_view mountPoints)
{
    ImageList named;
    for (const std::string& name : Split(mountPoints, ","))
    {
        const auto found = images.find(name);
        if (found == images.end())
            throw std::runtime_error(fmt::format("there is no mount point \"{}\"", name));
        named.push_back(found->second);
    }
    return named;
}

std::vector<MountedPiece> PiecesOf(const ImagesByName& images, std::string_view mountPoints, std::string_view sprites,
                                   std::string_view positions)
{
    const ImageList targets = ImagesNamed(images, mountPoints);
    const std::vector<std::string> names = Split(sprites, ",");
    const std::vector<std::string> places = Split(positions, "|");
    // Too few sprites or positions throw, and surplus ones are ignored. With 3 mount points, 3
    // sprites and 2 positions the smaller count is 2, which is less than 3, so the loop below
    // never indexes past the end.
    if (std::min(names.size(), places.size()) < targets.size())
        throw std::runtime_error(fmt::format("\"{}\" at \"{}\" does not fill \"{}\"", sprites, positions, mountPoints));

    std::vector<MountedPiece> pieces;
    for (std::size_t i = 0; i < targets.size(); ++i)
        pieces.push_back({*targets[i], names[i], ParseField<Vec3>(places[i])});
    return pieces;
}

void Hide(const ImageList& images)
{
    for (const Handle<Image>& image : images)
        image->Object().SetActive(false);
}

} // namespace larkspur
