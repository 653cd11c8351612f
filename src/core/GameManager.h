// The service hub: delayed actions, texts, sounds, ads, analytics, shared effects and the flags of a run.
#pragma once

#include "core/Prelude.h"
#include "core/Texts.h"
#include "core/actions/ActionManager.h"
#include "data/Enums.h"
#include "engine/base/Math.h"
#include "engine/graphics/Material.h"
#include "engine/time/Random.h"
#include "platform/AnalyticsParams.h"

namespace larkspur
{

struct DifferenceTemplate;
struct DiscountShopTemplate;
struct MainTemplate;
struct OrlaineTemplate;

// How a rewarded ad ends. Only the first earns the reward.
inline constexpr std::string_view kAdSuccess = "success";
inline constexpr std::string_view kAdSkipped = "userFail";
inline constexpr std::string_view kAdUnavailable = "fail";

class GameManager
{
public:
    using AdCallback = Callback<std::string_view>;

    static constexpr int TILE_ELIMATE_LENGTH = 7; // places of the slot bar
    static constexpr int TILE_SHARP = 108;        // the pitch of the board's cells
    static constexpr int HALF_TILE_SHARP = TILE_SHARP / 2;
    static constexpr int TILE_LAYER_SHARP = 13; // the shift from one layer to the next

    static GameManager& Instance() { return RunState<GameManager>(); }
    GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    void Init();

    // The channel's settings, chosen at launch. Until then the first row serves.
    const DifferenceTemplate* difference = nullptr;
    // The row of that app tag, or else the first one.
    static const DifferenceTemplate& ChannelRow(std::string_view appTag);
    const MainTemplate* GetMainTemplate() const;
    // The main row's game parameters.
    const OrlaineTemplate& Parameters() const;
    int GetTileTotalCount() const;

    int SCALE_TILE = 7; // the side of the loaded level's grid
    std::vector<int> TileTypeList;
    std::string ChooseSuit;
    std::string CurrentShowTaskId;
    bool IsFirstIn = false; // from the launch until the first board
    bool IsViewSense = false;
    bool InOpenUI = false; // one flag for all panels, not a count
    bool IsPopOutDicount = false;
    bool IsPopOutRoll = false;

    // Runs the action once after that much game time, in whatever scene is active by then:
    // `DelayDoAction(0.5f, {this, &Panel::Close})`.
    void DelayDoAction(float time, Action doAction, std::string name = "delaydo");
    void StopDoAction(std::string_view name);
    // The application ticks it once a frame.
    ActionMainManager _ActionMainManager;

    // Shaped for right-to-left scripts. Texts.h has the other ways to a text.
    static std::string GetText(std::string_view key);
    // "cn" or "en".
    std::string GetSystemLanguage() const;
    static void PlaySoundEffect(std::string_view sound);
    // A toast; dropped when no playing scene is there to hold it.
    void ShowTips(std::string_view s);
    // "2:05", or the text for full lives.
    std::string GetShowTime(int value, bool isUnLimitShow) const;
    // The bundle's store price and its crossed-out price. Either is empty when it is not known.
    void GetDicountIapPrice(const DiscountShopTemplate& dst, std::string& price, std::string& originPrice) const;

    // Moves the save on to the level after the one just won.
    void SaveGame();
    void SaveGuide(EnumGuidePoint egp);
    // True while that step of the tutorial is still to do.
    bool CheckHasGuide(EnumGuidePoint egp) const;
    // Tells the playing scene that its task has been finished.
    void ClearOpenTask();

    Material GetGrayMaterial() const;
    static bool IsPointOverUIGameObject();
    // Real seconds since the launch.
    float GetSystemTime() const;
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& list) const
    {
        Random::Shuffle(list);
        return list;
    }

    // Ads (GameManagerAds.cpp). Each answers exactly once, perhaps inside the call and perhaps in a later scene.

    // Answers with one of the three results above; after a failure the hub shows a toast.
    void WatchAds(AdCallback watchResult, EnumAdPosition adPos);
    // At a level's start and at its end. They answer whether an ad was shown.
    void ShowInterstitial1(Callback<bool> callback);
    void ShowInterstitial2(Callback<bool> callback);

    // Analytics (GameManagerTracking.cpp)

    void Track(const std::string& eventName, const AnalyticsParams& parameters = {});
    void Track(const std::string& eventName, const std::string& key, const AnalyticsValue& value);
    // Puts the A/B value first, as nearly every event has it: `TrackWithGroup("qx_shop_intype", {{"type", 1}})`.
    void TrackWithGroup(const std::string& eventName, AnalyticsParams parameters = {});
    void TrackEventGetRes(EnumItemID itemType, int addNumber, std::string_view path);
    void TrackEventCostRes(EnumItemID itemType, int costNumber, std::string_view path);
    void TrackEvent3TilesGameIn(std::string_view inType);
    void TrackEventTaskStart(const std::string& taskId);
    void TrackEnentTaskEnd(std::string_view result, const std::string& taskId, const std::string& chooseId);

    // Effects (GameManagerEffects.cpp)

    // Pops the object in with a bounce. The caller starts it on itself.
    Sequence WaitPopWindowEffect(Handle<GameObject> gameObject);
    // These three count the home scene's counters, and do nothing elsewhere.
    void UpgradeResItem(float time);
    void UpdateResItem(bool isCrystal, float time);
    // Down to the gold that will be left.
    void CostGoldForShow(int costNubmer);
    void ClickEffect(Vec3 pos, GameObject& layer);
    // `pos` is "x,y".
    void CreatCharacterEffect(std::string_view path, std::string_view pos, bool isFront);
    void CreatRoomEffect(std::string_view path, std::string_view pos, bool isFront);
    void FlyGold(GameObject& parent, GameObject& desTrans, int goldNum, int rate);
    void FlyCrystal(GameObject& parent, GameObject& desTrans, int goldNum, int rate);
    void UIMoveTo(GameObject& t, const GameObject& to);

private:
    struct InterstitialSlot
    {
        int number; // ends the names of its remote settings
        EnumAdPosition position;
        // In real seconds since the launch. Until an ad has closed, the remote start delay holds instead.
        std::optional<double> earliestTime;
    };

    void ShowInterstitial(InterstitialSlot& slot, Callback<bool> callback);
    void ShowerIcon(GameObject& icon, float delay, GameObject& target);

    std::shared_ptr<ActionManager> _ActionManager = std::make_shared<ActionManager>();
    InterstitialSlot mLevelStartSlot{1, EnumAdPosition::GtinTiles};
    InterstitialSlot mLevelEndSlot{2, EnumAdPosition::EndTiles};
    std::int64_t TaskTimeStart = 0; // Unix seconds
};

inline GameManager& Hub()
{
    return GameManager::Instance();
}

} // namespace larkspur
