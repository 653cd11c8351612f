/*
 * Builds a level from plain fields and puts it in place of the level table. Stack makes the
 * board's layout; Install writes the layout and a character as files, then joins the cells of one
 * table row that refers to them.
 */
#include "harness/TrialLevel.h"

#include "data/tables/LevelTemplate.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <filesystem>

namespace larkspur
{

using namespace engine;

namespace
{

constexpr std::string_view kCharacter =
    R"(<Object><Animator><Clip name="idle"/><Clip name="hit"/><Clip name="boom"/></Animator></Object>)";

// Returns the resource path that leads to the file.
std::string WriteResource(std::string_view name, std::string_view extension, std::string_view contents)
{
    // The file is written with its extension, but the path returned leaves it out. It is relative
    // to the resource folder, so it may climb out of it to reach the data folder.
    const std::string file = DataPath(name);
    WriteFileAtomically(file + std::string(extension), contents);
    return std::filesystem::relative(file, Config().resourceDir);
}

} // namespace

VedezeVevaData TrialLevel::Stack(int side, int layers)
{
    VedezeVevaData layout;
    layout.Size = side;
    layout.ScaleRect = 756;
    for (int index = 0; index < layers; ++index)
    {
        LayerInfo& layer = layout.LayerInfoList.emplace_back();
        layer.offsetX = layer.offsetY = index % 2;
        // Cells count from 1: with a side of 6, cell 7 lies at 2, 2.
        for (int cell = 0; cell < side * side; ++cell)
            layer.IconDataList.push_back({0, cell % side + 1, cell / side + 1});
    }
    return layout;
}

void TrialLevel::Install() const
{
    const EnumTaskType goal = goalKinds.empty() ? EnumTaskType::EliminateCount : EnumTaskType::EliminateTypeAndCount;
    // The cells are told apart by position alone, so their order must be that of the table's
    // columns. The goal is counted in tiles, three to a triple: the default 999 triples ask for
    // 2997.
    const std::vector<std::string> cells = {
        "1",
        "tile_season01_",
        WriteResource("trial_layout", ".json", layout.ToJson()),
        std::to_string(kinds),
        std::string(EnumName(goal)),
        std::to_string(3 * triples),
        goalKinds,
        goalCounts,
        goalCounts,
        reward,
        faceDown,
        isSpecial ? "true" : "false",
        "-130", // SpecialLvMoveYOffset
        WriteResource("trial_character", ".xml", kCharacter),
        "100,idle,@0401,60", // SpecialLvHitEffectInfo
        "@0401",             // SpecialLvBeginKey
        "icon_star",         // SpecialLvEndIcon
        "",                  // SpecialLvToolIcon
        "",                  // NormalHItSound
        "",                  // SpecialLvHitSound
        "Effect/small",      // NormalHItPath
        "Effect/smallboom",  // SpecialLvHitPath
        std::to_string(boomOfferSeconds),
        "1", // JumpLevel
    };
    LevelTemplate::SetSerializeCsv(Join(cells, "%^%"));
}

} // namespace larkspur
