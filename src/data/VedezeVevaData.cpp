/*
 * Turns the JSON text of a level layout into a structure and back, and logs a failed load under
 * the layout's name instead of throwing.
 */
#include "data/VedezeVevaData.h"

#include "data/JsonRecord.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace larkspur
{

LARKSPUR_JSON_RECORD(ItemIconData, Id, X, Y)
LARKSPUR_JSON_RECORD(LayerInfo, offsetX, offsetY, LayerX, LayerY, IconDataList)
LARKSPUR_JSON_RECORD(VedezeVevaData, TotalLayer, TotalTypeNumber, ScaleRect, Size, X, Y, LayerInfoList)

std::optional<VedezeVevaData> VedezeVevaData::Load(std::string_view levelName)
{
    if (const std::optional<std::string> json = engine::LoadTextAsset(levelName))
        return FromJson(*json, levelName);
    engine::LogError("The layout \"{}\" is missing", levelName);
    return std::nullopt;
}

std::optional<VedezeVevaData> VedezeVevaData::FromJson(std::string_view json, std::string_view name)
{
    try
    {
        auto layout = engine::ParseJson(json).get<VedezeVevaData>();
        // Thrown inside the try so that a bad size ends in the same log and empty result as broken
        // JSON. The layers and their tiles are not checked here.
        if (layout.Size <= 0 || layout.ScaleRect <= 0)
            throw std::invalid_argument("Size and ScaleRect must be above 0");
        return layout;
    }
    catch (const std::exception& error)
    {
        engine::LogError("The layout \"{}\" is malformed: {}", name, error.what());
        return std::nullopt;
    }
}

// Writes without the size check, so a layout with Size 0 can be written but not loaded again.
std::string VedezeVevaData::ToJson() const
{
    return engine::WriteJson(*this);
}

} // namespace larkspur
