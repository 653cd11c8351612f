/*
 * Keeps levels, tools, purchases, wheel spins, rating and tutorial steps as entries in the store,
 * and reads them back on each call rather than from members. Construction reads the main entries
 * once, so that those with a starting value exist before anything is added to them. Purchases and
 * finished tutorial steps are texts that grow by appending and are searched for a name.
 */
#include "data/PlayerData.h"

#include "data/SavedValues.h"
#include "data/tables/LevelTemplate.h"
#include "data/tables/OrlaineTemplate.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Store.h"

#include <algorithm>

namespace larkspur
{

using engine::Store;

namespace
{

// These strings name entries in players' saves, so they must keep their exact spelling; under a
// changed key the old value would no longer be found.
constexpr std::string_view kLevelKey = "Level";
constexpr std::string_view kShowLevelKey = "ShowLevel";
constexpr std::string_view kFailuresKey = "LFT";
constexpr std::string_view kTipsKey = "TipsTool";
constexpr std::string_view kUndoKey = "UndoTool";
constexpr std::string_view kRemapKey = "RempapTool";
constexpr std::string_view kBundlesKey = "DiscountGoods";
constexpr std::string_view kPacksKey = "TBG";
constexpr std::string_view kSpinsKey = "TurnTable";
constexpr std::string_view kRateKey = "Rate";
constexpr std::string_view kGuideKey = "Guide";

constexpr int kFirstLevel = 1;
constexpr int kPacksPerTool = 3;
constexpr int kMaxSavedSpins = 7;

auto PacksBought(std::string_view tool)
{
    // Counts the items of the comma-separated list that contain the tool's name, so a pack bought
    // twice counts twice.
    return std::ranges::count_if(engine::Split(saved::Text(kPacksKey), ","),
                                 [tool](const std::string& pack) { return engine::Contains(pack, tool); });
}

} // namespace

PlayerData& PlayerData::Instance()
{
    return engine::RunState<PlayerData>();
}

PlayerData::PlayerData()
{
    InitBaseInfo();
}

// The results are dropped; the calls matter for what they do on the way. The tool counts get their
// starting amounts here, which the later AddToInt calls don't supply, the wear and room records
// are loaded into memory, and the lives are recounted for the time that has passed.
void PlayerData::InitBaseInfo()
{
    GetLevel();
    GetShowLevel();
    GetRemapToolCount();
    GetTipsToolCount();
    GetUndoToolCount();
    GetStory();
    GetNpcInfo();
    GetRoomInfo();
    GetLevelFailTimes();
    GetLifeTimeSharp();
}

int PlayerData::GetLevel()
{
    const int level = saved::IntOrCreate(kLevelKey, kFirstLevel);
    // The first level is accepted without a lookup, so there is a level to return even if the
    // table has no row for it. Any other id must have a row, or it is reported and the first level
    // is given instead.
    if (level == kFirstLevel || LevelTemplate::Tem(level))
        return level;
    saved::ReportUnreadable(kLevelKey, std::to_string(level));
    return kFirstLevel;
}

void PlayerData::SetLevel(int value)
{
    Store::SetInt(kLevelKey, value);
}

int PlayerData::GetShowLevel()
{
    return saved::IntOrCreate(kShowLevelKey, kFirstLevel);
}

void PlayerData::SetShowLevel()
{
    // The 1LL widens the sum to 64 bits, so it can't overflow before it is clamped.
    saved::SetClampedInt(kShowLevelKey, GetShowLevel() + 1LL);
}

// The entry reads "shown level,failures": "3,2" is two failures on level 3. Once the player sees
// level 4 the same entry gives 0, so moving on resets the count without a write.
int PlayerData::GetLevelFailTimes()
{
    const std::string text = saved::TextOrCreate(kFailuresKey, "1,0");
    const std::vector<std::string> parts = engine::Split(text, ",");
    const std::optional<int> level = engine::ParseNumber<int>(parts.front());
    const std::optional<int> failures = engine::ParseNumber<int>(parts.back());
    // The size has to be tested too: a lone "5" is both the front and the back part, and would
    // pass for five failures on level 5.
    if (parts.size() != 2 || !level || !failures)
    {
        saved::ReportUnreadable(kFailuresKey, text);
        return 0;
    }
    return *level == GetShowLevel() ? *failures : 0;
}

void PlayerData::AddLevelFailTimes()
{
    // Building on GetLevelFailTimes makes the first failure on a new level 1, whatever the entry
    // held for an earlier one.
    const int failures = saved::ClampToInt(GetLevelFailTimes() + 1LL);
    Store::SetString(kFailuresKey, fmt::format("{},{}", GetShowLevel(), failures));
}

int PlayerData::GetTipsToolCount()
{
    // The configured amount counts only while there is no entry, so changing it doesn't touch
    // players who already have one. The other two tools work the same way.
    return saved::IntOrCreate(kTipsKey, Parameters().OriginTipsCount);
}

int PlayerData::GetUndoToolCount()
{
    return saved::IntOrCreate(kUndoKey, Parameters().OriginUndoCount);
}

int PlayerData::GetRemapToolCount()
{
    return saved::IntOrCreate(kRemapKey, Parameters().OriginExchangeCount);
}

void PlayerData::UseTipsTool()
{
    saved::AddToInt(kTipsKey, -1);
}

void PlayerData::UseUndoTool()
{
    saved::AddToInt(kUndoKey, -1);
}

void PlayerData::UseRempapTool()
{
    saved::AddToInt(kRemapKey, -1);
}

void PlayerData::AddTipsTool(int AddCount)
{
    saved::AddToInt(kTipsKey, AddCount);
}

void PlayerData::AddUndoTool(int AddCount)
{
    saved::AddToInt(kUndoKey, AddCount);
}

void PlayerData::AddRemapTool(int AddCount)
{
    saved::AddToInt(kRemapKey, AddCount);
}

bool PlayerData::HaveDiscountGoods(std::string_view discountGoodsId)
{
    return engine::Contains(saved::Text(kBundlesKey), discountGoodsId);
}

void PlayerData::AddDiscountGoods(std::string_view discountGoodsId)
{
    saved::Append(kBundlesKey, discountGoodsId);
}

void PlayerData::SaveBuyToolGoods(std::string_view goodsKey)
{
    saved::Append(kPacksKey, goodsKey);
}

bool PlayerData::HasBuyToolPackage(std::string_view goodsKey)
{
    return engine::Contains(saved::Text(kPacksKey), goodsKey);
}

bool PlayerData::HasTipsPackageBuy()
{
    // The third pack ends the offer: two bought gives true, three gives false.
    return PacksBought("Tips") < kPacksPerTool;
}

bool PlayerData::HasUndoPackageBuy()
{
    return PacksBought("Undo") < kPacksPerTool;
}

bool PlayerData::HasRemapPackageBuy()
{
    const auto bought = PacksBought("Remap");
    engine::LogInfo("BuyCount{}", bought);
    return bought < kPacksPerTool;
}

int PlayerData::GetTurnTableIndex()
{
    return saved::Int(kSpinsKey);
}

void PlayerData::SetTurnTableIndex(int index)
{
    // Only the upper end is limited: 9 is saved as 7, while 0 goes in unchanged and so starts the
    // count again.
    Store::SetInt(kSpinsKey, std::min(index, kMaxSavedSpins));
}

void PlayerData::SetIsRate()
{
    Store::SetInt(kRateKey, 1);
}

bool PlayerData::IsRate()
{
    return saved::Int(kRateKey) == 1;
}

void PlayerData::SetGuidePoint(EnumGuidePoint egp)
{
    // The test keeps a step from being appended again each time it is reported.
    if (!HasFinishGuide(egp))
        saved::Append(kGuideKey, EnumName(egp));
}

bool PlayerData::HasFinishGuide(EnumGuidePoint egp)
{
    // Steps are found by their enumerator's name, so renaming one would make a finished step look
    // open.
    return engine::Contains(saved::Text(kGuideKey), EnumName(egp));
}

} // namespace larkspur
