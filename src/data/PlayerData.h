// The player's saved state. Every call reads or writes the store at once; only the wear and room records are held
// in memory between a load and a save.
#pragma once

#include "data/Enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace larkspur
{

struct DecorateTemplate;
struct DressUpTemplate;
struct NpcTemplate;
struct OrlaineTemplate;
struct RoomTemplate;
struct StoryTemplate;

class PlayerData
{
public:
    struct NpcInfo
    {
        std::string NpcKey;
        std::vector<std::string> WearClothList; // in the order put on
        std::vector<std::string> UnlockDressList;
    };

    struct AllNpcInfo
    {
        std::vector<NpcInfo> AllNpcs;
    };

    struct RoomInfo
    {
        std::string RoomKey;
        std::vector<std::string> RoomDecorateList;
        std::vector<std::string> UnlockRoomDecorateList;
    };

    struct AllRoomInfo
    {
        std::vector<RoomInfo> AllRooms;
    };

    // The key of the moment at which all lives are back. A full refill sets it to now.
    static constexpr std::string_view kLifeTimeKey = "LifeTime";
    // What GetTaskGroup gives when every task is finished.
    static constexpr int kNoOpenTaskGroup = 999;

    // Not before the hub has its channel row, which leads to a new player's amounts.
    static PlayerData& Instance();
    PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Levels (PlayerData.cpp)

    // The id of the level to play next.
    int GetLevel();
    void SetLevel(int value);
    // The number that the player sees.
    int GetShowLevel();
    // Counts it up by one.
    void SetShowLevel();
    int GetLevelFailTimes();
    void AddLevelFailTimes();

    // Tools. Callers test the count before a use.

    int GetTipsToolCount();
    int GetUndoToolCount();
    int GetRemapToolCount();
    void UseTipsTool();
    void UseUndoTool();
    void UseRempapTool();
    void AddTipsTool(int AddCount);
    void AddUndoTool(int AddCount);
    void AddRemapTool(int AddCount);

    // Shops, wheel, rating and tutorial

    bool HaveDiscountGoods(std::string_view discountGoodsId);
    void AddDiscountGoods(std::string_view discountGoodsId);
    void SaveBuyToolGoods(std::string_view goodsKey);
    bool HasBuyToolPackage(std::string_view goodsKey);
    // Whether a pack of that tool is still on offer: fewer than three were bought.
    bool HasTipsPackageBuy();
    bool HasUndoPackageBuy();
    bool HasRemapPackageBuy();
    // Spins used since the wheel was last refilled.
    int GetTurnTableIndex();
    void SetTurnTableIndex(int index);
    void SetIsRate();
    bool IsRate();
    void SetGuidePoint(EnumGuidePoint egp);
    bool HasFinishGuide(EnumGuidePoint egp);

    // Currencies (PlayerDataCurrencies.cpp). `path` names the source or use in the analytics. A negative amount is
    // ignored, and a cost above the balance takes nothing.

    int GetGoldNumber();
    int GetCrystalNumber();
    bool IsGoldEnough(int neednumber);
    bool IsCrystalEnough(int neednumber);
    void AddGold(int addNumber, const std::string& path, bool updateShow);
    void AddCrystal(int addNumber, const std::string& path, bool updateShow);
    void CostGold(int costNumber, const std::string& path);
    void CostCrystal(int costNumber, const std::string& path);

    // Lives (PlayerDataLives.cpp)

    // Recounts the lives, and gives the seconds until the next one is back: 0 when they are full.
    int GetLifeTimeSharp();
    int GetLifeCount();
    // As last counted.
    bool IsMaxLifeCount();
    // Nothing on the first levels or while lives are unlimited.
    void CostLife();
    void AddLife();
    // Gives a life back, or takes one.
    void SetLifeTime(bool isAdd);
    // Seconds of unlimited lives left; 0 or less when there are none.
    int GetUnLimitTimeSpan();
    // Makes lives unlimited for at least that many seconds from now.
    void SetUnLimitTimeSpan(int addTime);

    // Story (PlayerDataStory.cpp)

    // The chapter's key, ",", and 0 until its opening has been played, then 1.
    std::string GetStory();
    void SetStory(std::string_view storyKey, int passNumber);
    const StoryTemplate* GetStoryTemplate();
    std::string GetCurrentNpcKey();
    void SetCurrentNpcKey(std::string_view npcKey);
    const NpcTemplate* GetCurrentNpcTemplate();
    std::string GetCurrentRoomKey();
    void SetCurrentRoomKey(std::string_view roomKey);
    const RoomTemplate* GetCurrentRoomTemplate();

    // Special decorations: a template that stands in for a slot, saved under the slot's name as "path,played".

    bool HasRoomSpecialSave(std::string_view roomDecorateType);
    std::string GetRoomSpecialSave(std::string_view roomDecorateType);
    bool HasPlayCleanAnim(std::string_view roomDecorateType);
    void SaveRoomSpecialPoint(std::string_view roomDecorateType, std::string_view path, int isPlay);
    // Marks it as played.
    void SaveRoomSpecialPoint(std::string_view roomDecorateType);
    void ClearRoomSpecialPoint(std::string_view roomDecorateType);

    // Tasks (PlayerDataTasks.cpp)

    // In the order of finishing; one empty item when there are none.
    std::vector<std::string> GetFinisTasks(std::string_view storyId);
    // Adds the task's points and takes its gold, the first time only.
    void SetFinishTask(const std::string& storyId, const std::string& taskId, const std::string& chooseId);
    // The lowest group with an open task. The task that the board is showing counts as open.
    int GetTaskGroup(std::string_view storyId);
    int GetTaskScore();
    void AddTaskScore(int addScore);
    // The task points for which a reward has been paid.
    int RewardGetScore();
    void AddGetScore();
    bool HasRewardGet();

    // Wear and room records (PlayerDataRecords.cpp). A pointer to a record lasts until the next load or save of a
    // list; saved keys without a row are passed over.

    // Loads the records anew.
    AllNpcInfo& GetNpcInfo();
    void SaveNpcInfo();
    bool HasNpc(std::string_view npcKey);
    bool HasNpcWear(std::string_view npcKey);
    // Null when she has no record.
    NpcInfo* GetCurrentNpcInfo();
    std::vector<const DressUpTemplate*> GetAppointNpcWear(std::string npcKey);
    void SaveAppointNpc(std::string npcKey, std::vector<std::string> wearlist);
    void DeleteAppointNpc(std::string npcKey);
    void NewNpcAdd(const NpcTemplate& npcTemplate);

    // Loads the records anew.
    AllRoomInfo& GetRoomInfo();
    void SaveRoomInfo();
    bool HasRoom(std::string_view roomKey);
    // Null when it has no record.
    RoomInfo* GetCurrentRoomInfo();
    std::vector<const DecorateTemplate*> GetAppointRoomDecorate(std::string roomKey);
    void SaveAppointRoom(std::string roomKey, std::vector<std::string> roomList);
    void NewRoomAdd(const RoomTemplate& rt);

private:
    static const OrlaineTemplate& Parameters();
    // Reads everything once, which gives a new player's save its entries.
    void InitBaseInfo();

    AllNpcInfo _AllNpcInfo;
    AllRoomInfo _AllRoomInfo;
};

} // namespace larkspur
