// From the end of play to the win or revive panel. The more tiles a win leaves behind, the greater the praise.
#include "board/GameScene.h"

#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "core/widgets/UGUIAtlas.h"
#include "data/PlayerData.h"
#include "data/tables/LevelTemplate.h"
#include "data/tables/OrlaineTemplate.h"
#include "level_panels/UIRevive.h"
#include "level_panels/UIWin.h"

namespace larkspur
{
namespace
{

constexpr float kPauseSeconds = 1;
constexpr float kLastHitSeconds = 2;
constexpr float kBarBurstLife = 3;
constexpr float kBoardBurstLife = 1;
constexpr float kBurstToPraiseSeconds = 0.1f;
constexpr float kPraiseLife = 3;
constexpr float kPraiseSeconds = 1.5f;
constexpr float kSpecialEndLife = 1.8f;
constexpr float kSpecialEndSeconds = 0.8f;
constexpr std::string_view kSpecialEndSound = "1006";
constexpr std::string_view kWinSound = "2001";

// On a special level ClearLeftovers uses just the burst and the delay; the pop-up and its sound
// are passed over there.
struct Praise
{
    std::string_view burst;
    std::string_view popUp;
    std::string_view sound;
    float specialLevelDelay = 0; // before the end picture, which takes the pop-up's place there
};

// In the order of the game parameter WinEffectNumber, which holds the count of tiles from which each is earned.
constexpr Praise kPraises[] = {
    {"Effect/smallboom", "UI/Prefabs/boom_nice", "2007", 1},
    {"Effect/kill", "UI/Prefabs/boom_perfect", "2008"},
    {"Effect/kill", "UI/Prefabs/boom_unbelievable", "2009"},
};

// Returns the last entry whose threshold is reached, so the thresholds must rise. With "3,6,9", 7
// tiles earn the second entry and 2 earn none, which gives null. The parameter needs a number for
// each entry of kPraises.
const Praise* PraiseFor(int left, bool boardHasTiles)
{
    const std::vector<std::string> thresholds = Split(Hub().Parameters().WinEffectNumber, ",");
    const Praise* earned = nullptr;
    for (std::size_t i = 0; i < std::size(kPraises); ++i)
        if (left >= ParseNumber<int>(thresholds.at(i)).value())
            earned = &kPraises[i];
    // The greatest praise needs tiles on the board itself. When the leftovers are in the bar
    // alone, it is withheld altogether and not lowered to the one before.
    const bool isGreatest = earned == std::prev(std::end(kPraises));
    return isGreatest && !boardHasTiles ? nullptr : earned;
}

} // namespace

// IsGameOver goes up before the sequence starts, so taps and tools are turned away during its
// pauses, and CheckIsGameOver cannot start a second ending.
void GameScene::GameOverFuc(bool isWin)
{
    IsGameOver = true;
    StartSequence(WaitShowWinLose(isWin));
    SetButtonsEnabled(false);
}

// A loss leaves early, through the revive panel. A win on an ordinary level with nothing left
// shows its panel after 1 second; praised leftovers make that 1 + 0.1 + 1.5 + 1 = 3.6 seconds. A
// special level adds its end picture and 0.8 seconds before the last pause.
Sequence GameScene::WaitShowWinLose(bool isWin)
{
    if (!isWin)
    {
        PlayerData::Instance().AddLevelFailTimes();
        ccSlotBar_Animator().SetTrigger("jam");
        co_await Seconds(kPauseSeconds);
        UIRevive::Create().UIAppear();
        co_return;
    }

    // Tiles on the board and tiles in the bar count alike here.
    const int left = GetTotalRemain() + static_cast<int>(EliminateList.size());
    if (left > 0)
    {
        co_await Seconds(kPauseSeconds);
        Sequence clearing = ClearLeftovers(left);
        co_await clearing;
    }
    else if (Level().IsSpecialLevel)
        co_await Seconds(kLastHitSeconds);

    if (Level().IsSpecialLevel)
    {
        ShowSpecialEnd();
        co_await Seconds(kSpecialEndSeconds);
    }
    co_await Seconds(kPauseSeconds);
    UIWin::Create().UIAppear();
    GameManager::PlaySoundEffect(kWinSound);
}

// Without praise the tiles burst and there is no further wait. On a special level the first praise
// waits 0.1 + 1 seconds and the others 0.1.
Sequence GameScene::ClearLeftovers(int left)
{
    const Praise* praise = PraiseFor(left, GetTotalRemain() > 0);
    BurstLeftovers(praise ? praise->burst : "Effect/kill");
    if (!praise)
        co_return;

    co_await Seconds(kBurstToPraiseSeconds);
    if (Level().IsSpecialLevel)
    {
        co_await Seconds(praise->specialLevelDelay);
        co_return;
    }
    LocalizeTexts(SpawnEffect(praise->popUp, ccUIPop(), Vec3(0), kPraiseLife));
    GameManager::PlaySoundEffect(praise->sound);
    co_await Seconds(kPraiseSeconds);
}

// The tiles are hidden but stay in their lists, so the counts do not change. The bar has a fixed
// burst; the board takes the one that came with the praise.
void GameScene::BurstLeftovers(std::string_view boardEffect)
{
    for (int position = 0; position < std::ssize(EliminateList); ++position)
    {
        SpawnEffect("Effect/kill", ccTiles(), BarPlace(position), kBarBurstLife);
        EliminateList[position]->Object().SetActive(false);
    }
    for (const Handle<ItemIconView>& tile : BoardTiles())
    {
        SpawnEffect(boardEffect, tile->OriginParent, Vec3(0), kBoardBurstLife);
        tile->Object().SetActive(false);
    }
}

// The last words come from the last mood, so IdleInfoList must not be empty; SetSpecialLvUI fills
// it at the start of a special level.
void GameScene::ShowSpecialEnd()
{
    HideText(); // the picture says the last words itself, and the board's bubble would peek out behind it
    GameObject& picture = SpawnEffect("UI/Prefabs/UITooltilesEnd", ccUIPop(), Vec3(0), kSpecialEndLife);
    LocalizeTexts(picture);
    auto& icon = picture.FindChild("Frame/EndIcon")->Get<Image>();
    icon.SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, Level().SpecialLvEndIcon));
    picture.FindDescendant("LastWords")->Get<Text>().SetText(WithLineBreaks(StoredText(IdleInfoList.back().TextKey)));
    GameManager::PlaySoundEffect(kSpecialEndSound);
}

} // namespace larkspur
