/*
 * Checks that a board layout survives the way from JSON to VedezeVevaData and back, and that a
 * faulty or absent one gives an empty result and a logged error naming it.
 */
#include "data/VedezeVevaData.h"
#include "engine/base/Strings.h"
#include "support/GameTest.h"

namespace larkspur
{
namespace
{

// Compared as text with the output of ToJson, so field order, the lack of spaces and forms such as
// 0.0 all matter.
constexpr std::string_view kLayout =
    R"({"TotalLayer":2,"TotalTypeNumber":4,"ScaleRect":756,"Size":7,"X":108.5,"Y":0.0,"LayerInfoList":[)"
    R"({"offsetX":1,"offsetY":-1,"LayerX":1,"LayerY":0,"IconDataList":[{"Id":9,"X":2,"Y":3}]},)"
    R"({"offsetX":0,"offsetY":0,"LayerX":0,"LayerY":1,"IconDataList":[]}]})";

class LayoutTest : public GameTest
{
protected:
    LayoutTest() { Prepare(); }
};

TEST_F(LayoutTest, IsReadByFieldNameAndWrittenBackTheSame)
{
    const std::optional<VedezeVevaData> layout = VedezeVevaData::FromJson(kLayout, "sample");

    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->LayerInfoList.front(), (LayerInfo{1, -1, 1, 0, {{9, 2, 3}}}));
    EXPECT_EQ(layout->ToJson(), kLayout);
}

TEST_F(LayoutTest, AFaultyOneIsAnErrorThatNamesIt)
{
    // Cut off in the middle, lacking offsetX in both layers, and with a size of zero.
    for (const std::string& json : {std::string(kLayout.substr(0, 40)), engine::ReplaceAll(kLayout, "offsetX", "x"),
                                    engine::ReplaceAll(kLayout, "\"Size\":7", "\"Size\":0")})
    {
        EXPECT_FALSE(VedezeVevaData::FromJson(json, "Levels/faulty")) << json;
        ExpectError("Levels/faulty");
    }
    EXPECT_FALSE(VedezeVevaData::Load("Levels/absent"));
    ExpectError("Levels/absent");
}

} // namespace
} // namespace larkspur
