#include "harness/TrialLevel.h"

#include "data/tables/LevelTemplate.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <filesystem>

namespace larkspur
{

using namespace engine;

VedezeVevaData TrialLevel::Stack(int side, int layers)
{
    VedezeVevaData layout;
    layout.Size = side;
    layout.ScaleRect = 756;
    for (int index = 0; index < layers; ++index)
    {
        LayerInfo& layer = layout.LayerInfoList.emplace_back();
        layer.offsetX = layer.offsetY = index % 2;
        for (int cell = 0; cell < side * side; ++cell)
            layer.IconDataList.push_back({0, cell % side + 1, cell / side + 1});
    }
    return layout;
}

void TrialLevel::Install() const
{
    const std::string file = DataPath("trial_layout");
    WriteFileAtomically(file + ".json", layout.ToJson());

    const EnumTaskType goal = goalKinds.empty() ? EnumTaskType::EliminateCount : EnumTaskType::EliminateTypeAndCount;
    std::vector<std::string> cells = {"1",
                                      "tile_season01_",
                                      std::filesystem::relative(file, Config().resourceDir),
                                      std::to_string(kinds),
                                      std::string(EnumName(goal)),
                                      std::to_string(3 * triples),
                                      goalKinds,
                                      goalCounts,
                                      goalCounts,
                                      reward,
                                      faceDown,
                                      "false"};
    constexpr int kColumns = 24;
    cells.resize(kColumns);
    cells.back() = "1"; // JumpLevel
    LevelTemplate::SetSerializeCsv(Join(cells, "%^%"));
}

} // namespace larkspur
