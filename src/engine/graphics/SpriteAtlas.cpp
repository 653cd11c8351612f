#include "engine/graphics/SpriteAtlas.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine
{
namespace
{

std::optional<Sprite::Description> ParseLine(const std::string& folder, std::string_view line)
{
    const std::vector<std::string> cells = Split(line, "\t");
    std::array<float, 11> numbers{};
    if (cells.size() != numbers.size() + 1)
        return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        numbers[i] = ParseNumber<float>(cells[i + 1]).value_or(-1);
        if (numbers[i] < 0)
            return std::nullopt;
    }

    const auto [width, height, density, trimLeft, trimTop, trimWidth, trimHeight, left, top, right, bottom] = numbers;
    if (width * height * density == 0)
        return std::nullopt;
    return Sprite::Description{.name = cells[0],
                               .file = folder + "/" + cells[0] + ".png",
                               .size = {width, height},
                               .density = density,
                               .trimCorner = {trimLeft, trimTop},
                               .trimSize = {trimWidth, trimHeight},
                               .borderMin = {left, bottom},
                               .borderMax = {right, top}};
}

} // namespace

SpriteAtlas::SpriteAtlas(const std::string& folder, std::string_view index)
{
    for (const std::string& line : Split(index, "\n"))
    {
        if (const std::optional<Sprite::Description> description = ParseLine(folder, line))
            mSprites.try_emplace(description->name, *description);
        else if (!line.empty())
            LogError("{}.atlas has a faulty line: {}", folder, line);
    }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const
{
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : &found->second;
}

const SpriteAtlas* LoadAtlas(std::string_view path)
{
    static std::map<std::string, SpriteAtlas> atlases;

    const std::string folder = ResourcePath("sprites/" + std::string(path.substr(path.rfind('/') + 1)));
    if (const auto found = atlases.find(folder); found != atlases.end())
        return &found->second;
    const std::optional<std::string> index = ReadFile(folder + ".atlas");
    return index ? &atlases.try_emplace(folder, folder, *index).first->second : nullptr;
}

} // namespace engine
