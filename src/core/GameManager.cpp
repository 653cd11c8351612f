/*
 * Holds the parts of the hub that other code reaches for settings, delayed calls, texts, prices
 * and progress. Settings are followed from a channel row to its main row and on to the parameters,
 * so the tables must be filled before Init, which sizes the tile list from them. Delayed calls go
 * into a private action manager that runs under the ticked one. Much of the rest hands the request
 * on to the player data, the application or the current scene.
 */
#include "core/GameManager.h"

#include "core/Application.h"
#include "core/KavoUtils.h"
#include "core/Prices.h"
#include "core/scenes/SceneBase.h"
#include "core/sound/SampleSound2D.h"
#include "core/widgets/Tips.h"
#include "data/PlayerData.h"
#include "data/tables/DifferenceTemplate.h"
#include "data/tables/DiscountShopTemplate.h"
#include "data/tables/LevelTemplate.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/system/SystemInfo.h"
#include "engine/text/RightToLeft.h"
#include "engine/time/Time.h"

#include <numeric>

namespace larkspur
{

namespace
{

constexpr std::string_view kLivesFullText = "@3019";
constexpr int kSecondsPerMinute = 60;

} // namespace

// Ticks reach _ActionMainManager only, so the private manager has to hang under it; otherwise what
// DelayDoAction adds would never run.
GameManager::GameManager()
{
    _ActionMainManager.AddActionManager(_ActionManager);
}

void GameManager::Init()
{
    IsFirstIn = true;
    // Clamping keeps a negative count from turning into a huge unsigned size. The types are
    // numbered from 1: a count of 3 gives 1, 2, 3, and a count of 0 leaves the list empty.
    TileTypeList.resize(std::max(GetTileTotalCount(), 0));
    std::iota(TileTypeList.begin(), TileTypeList.end(), 1);
    TrackWithGroup("qx_init_info", {{"play_lev", PlayerData::Instance().GetShowLevel()}});
}

const DifferenceTemplate& GameManager::ChannelRow(std::string_view appTag)
{
    // The tag is lowered before the lookup, so the table's keys have to be in lower case to be
    // found.
    if (const DifferenceTemplate* row = DifferenceTemplate::Tem(ToLower(appTag)))
        return *row;
    // Falling back to the first row needs a first row: begin() of an empty table must not be
    // dereferenced.
    if (DifferenceTemplate::Dic().size() == 0)
        throw std::runtime_error("The table DifferenceTemplate has no rows");
    return *DifferenceTemplate::Dic().begin()->second;
}

const MainTemplate* GameManager::GetMainTemplate() const
{
    return (difference ? *difference : ChannelRow({})).Main;
}

// Callers get a reference and need no null check, because a broken link on the way to the
// parameters throws here.
const OrlaineTemplate& GameManager::Parameters() const
{
    const MainTemplate* main = GetMainTemplate();
    if (!main || !main->OrlainePara)
        throw std::runtime_error("The channel's row leads to no row of OrlaineTemplate");
    return *main->OrlainePara;
}

int GameManager::GetTileTotalCount() const
{
    return Parameters().TileTypeCount;
}

void GameManager::DelayDoAction(float time, Action doAction, std::string name)
{
    // Calls that give no name share "delaydo", so an action that is to be stopped by itself needs
    // a name of its own.
    auto action = std::make_shared<DelayDo>();
    action->Init(time, std::move(doAction), std::move(name));
    _ActionManager->AddAction(std::move(action));
}

void GameManager::StopDoAction(std::string_view name)
{
    _ActionManager->StopActionByName(name);
}

std::string GameManager::GetText(std::string_view key)
{
    return ShapeRightToLeft(StoredText(key));
}

std::string GameManager::GetSystemLanguage() const
{
    return IsSystemLanguageChinese() ? "cn" : "en";
}

void GameManager::PlaySoundEffect(std::string_view sound)
{
    SampleSound2D::PlayEffect(sound);
}

void GameManager::ShowTips(std::string_view s)
{
    if (SceneBase* scene = SceneBase::Current())
        KavoUtils::Instantiate("UI/Prefabs/Tips", scene->ToastLayer()).Get<Tips>().Show(s);
}

std::string GameManager::GetShowTime(int value, bool isUnLimitShow) const
{
    // Full lives win over the countdown unless isUnLimitShow is set and time is left. Otherwise
    // 125 gives "2:05", a negative value gives "0:00", and minutes run on past an hour, so 3725
    // gives "62:05".
    if (!(value > 0 && isUnLimitShow) && PlayerData::Instance().IsMaxLifeCount())
        return StoredText(kLivesFullText);
    const int seconds = std::max(value, 0);
    return fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void GameManager::GetDicountIapPrice(const DiscountShopTemplate& dst, std::string& price,
                                     std::string& originPrice) const
{
    // Both results are cleared first, so an early return leaves no price from an earlier call in
    // the caller's strings.
    price.clear();
    originPrice.clear();
    if (App().IapProdcuts().empty())
        return;

    const std::string tag = ToLower(App().appTag());
    // The first product stands in for channels other than the two below, which take their id from
    // the bundle's own row.
    std::string productId = App().IapProdcuts().front().productId();
    if (tag == "en_gp")
        productId = dst.EN_GP_ProductId;
    else if (tag == "en_ios")
        productId = dst.EN_iOS_ProductId;

    const auto& catalog = App().IapProdcutsMap();
    const auto product = catalog.find(productId);
    if (product == catalog.end())
        return;
    price = product->second.price();
    // The discount is the share still paid: "$4.99" at 0.5 gives "$9.98". The result is empty when
    // the price can't be read or the discount isn't above zero.
    originPrice = UndiscountedPrice(price, dst.Dicount);
}

void GameManager::SaveGame()
{
    PlayerData& player = PlayerData::Instance();
    const int level = player.GetLevel();
    const LevelTemplate* row = LevelTemplate::Tem(level);
    // A number in JumpLevel overrides the usual step. From level 12, "15" leads to 15, while a
    // missing row or a text that is no number leads to 13.
    const std::optional<int> jump = row ? ParseNumber<int>(row->JumpLevel) : std::nullopt;
    player.SetLevel(jump.value_or(level + 1));
    player.SetShowLevel();
    SaveGuide(EnumGuidePoint::Guide_PlayGame);
}

void GameManager::SaveGuide(EnumGuidePoint egp)
{
    PlayerData::Instance().SetGuidePoint(egp);
}

bool GameManager::CheckHasGuide(EnumGuidePoint egp) const
{
    return !PlayerData::Instance().HasFinishGuide(egp);
}

void GameManager::ClearOpenTask()
{
    if (SceneBase* scene = SceneBase::Current())
        scene->ClearOpenTask();
}

Material GameManager::GetGrayMaterial() const
{
    return {Shading::Gray};
}

bool GameManager::IsPointOverUIGameObject()
{
    return Raycast(Input::PointerPosition()) != nullptr;
}

float GameManager::GetSystemTime() const
{
    return static_cast<float>(Time::Real());
}

} // namespace larkspur
