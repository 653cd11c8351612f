/*
 * Checks the player's saved state: balances, tools, failures, tasks, rewards, outfits and rooms.
 * StartWith empties the store, seeds the given values and sets fixed game parameters; a test then
 * calls Player() and compares its answers or, where the saved format itself matters, the raw
 * strings in the Store. Some values pack two things into one string with a comma, such as a level
 * and its failures. The last tests feed damaged or outdated saves and expect defaults, or unknown
 * names passed over.
 */
#include "data/PlayerDataFixture.h"

#include <climits>

namespace larkspur
{
namespace
{

using engine::Store;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(PlayerDataTest, ANewPlayersSaveGetsItsDefaults)
{
    EXPECT_EQ(Player().GetGoldNumber(), 100);
    EXPECT_EQ(Player().GetCurrentNpcKey(), "Player01001");

    const engine::StoreValues expected{{"Level", 1},     {"ShowLevel", 1},    {"LFT", "1,0"},
                                       {"TipsTool", 1},  {"UndoTool", 2},     {"RempapTool", 3},
                                       {"LifeCount", 5}, {"GoldNumber", 100}, {"StoryId", "Player0101,0"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Store::Get(key), value) << key;
    // The current heroine's key is a fallback that is answered without being written to the save.
    EXPECT_FALSE(Store::HasKey("NpcKey"));
    EXPECT_EQ(Player().GetAppointNpcWear("Player01001"), NpcTemplate::Tem("Player01001")->NPCWearList);
    EXPECT_EQ(Player().GetAppointRoomDecorate("Room01001"), RoomTemplate::Tem("Room01001")->RoomDecorateList);
}

TEST_F(PlayerDataTest, BalancesIgnoreNegativeAmountsAndCostsAboveThem)
{
    // 100 + 10 = 110. Both negative amounts change nothing, and the cost of 111 is refused whole
    // instead of emptying the balance.
    Player().AddGold(10, "level", true);
    Player().AddGold(-5, "level", true);
    Player().CostGold(-5, "task");
    Player().CostGold(111, "task");
    EXPECT_EQ(Player().GetGoldNumber(), 110);

    Player().CostCrystal(21, "getlife");
    EXPECT_EQ(Player().GetCrystalNumber(), 20);
    // A cost equal to the balance is still paid.
    Player().CostCrystal(20, "getlife");
    EXPECT_EQ(Player().GetCrystalNumber(), 0);
}

TEST_F(PlayerDataTest, BalancesAndToolsStopAtTheLargestInteger)
{
    // Each sum would pass INT_MAX, as the balances start at 100 and 20 and the undos at 2, so they
    // must stop there instead of overflowing.
    Player().AddGold(INT_MAX, "", false);
    Player().AddCrystal(INT_MAX, "", false);
    Player().AddUndoTool(INT_MAX);
    Player().UseUndoTool();

    EXPECT_EQ(Player().GetGoldNumber(), INT_MAX);
    EXPECT_EQ(Player().GetCrystalNumber(), INT_MAX);
    EXPECT_EQ(Player().GetUndoToolCount(), INT_MAX - 1);
}

TEST_F(PlayerDataTest, FailuresAreCountedForEachShownLevel)
{
    StartWith({{"ShowLevel", 7}});
    Player().AddLevelFailTimes();
    Player().AddLevelFailTimes();
    EXPECT_EQ(Player().GetLevelFailTimes(), 2);

    // Moves on from level 7 to 8. LFT holds the level along with its count, so the failures of 7
    // no longer apply and the next one is saved as 8,1.
    Player().SetShowLevel();
    EXPECT_EQ(Player().GetLevelFailTimes(), 0);
    Player().AddLevelFailTimes();
    EXPECT_EQ(Store::GetString("LFT"), "8,1");
}

TEST_F(PlayerDataTest, ThreePacksOfAToolEndItsOffer)
{
    // The same pack bought twice counts twice: TipsA, TipsA and TipsB make three for tips, while
    // undo has one and stays on offer.
    for (const char* pack : {"TipsA", "UndoA", "TipsA"})
        Player().SaveBuyToolGoods(pack);
    EXPECT_TRUE(Player().HasTipsPackageBuy());
    EXPECT_FALSE(Player().HasBuyToolPackage("TipsB"));

    Player().SaveBuyToolGoods("TipsB");
    EXPECT_FALSE(Player().HasTipsPackageBuy());
    EXPECT_TRUE(Player().HasUndoPackageBuy());
    EXPECT_EQ(Store::GetString("TBG"), "TipsA,UndoA,TipsA,TipsB");
}

TEST_F(PlayerDataTest, ATaskIsPaidAndScoredOnce)
{
    const TaskTemplate& task = *TaskTemplate::Tem("0101001");
    // Gold for two payments, so that a second charge would show: 100 + 2 costs - 1 cost leaves 100
    // + 1 cost.
    Player().AddGold(2 * task.TaskCost, "", false);
    Player().SetFinishTask("Player0101", task.key, "");
    Player().SetFinishTask("Player0101", task.key, "");

    EXPECT_EQ(Player().GetGoldNumber(), 100 + task.TaskCost);
    EXPECT_EQ(Player().GetTaskScore(), task.TaskScore);
    EXPECT_EQ(Store::GetString("FinishTaskPlayer0101"), task.key);
    EXPECT_EQ(Store::GetString("Guide"), "Guide_MainTask");
}

TEST_F(PlayerDataTest, TheLowestOpenGroupIsOfferedAndTheShownTaskCountsAsOpen)
{
    const RowList<TaskTemplate>& tasks = Player().GetStoryTemplate()->TaskGroupList;
    // Needs the list in ascending group order, as each unfinished task in turn must have the
    // lowest open group.
    for (const TaskTemplate* task : tasks)
    {
        EXPECT_EQ(Player().GetTaskGroup("Player0101"), task->TaskGroup);
        Player().SetFinishTask("Player0101", task->key, "");
    }
    EXPECT_EQ(Player().GetTaskGroup("Player0101"), 999);

    GameManager::Instance().CurrentShowTaskId = tasks[3]->key;
    EXPECT_EQ(Player().GetTaskGroup("Player0101"), tasks[3]->TaskGroup);
}

TEST_F(PlayerDataTest, ARewardIsDueForEveryFullHundredPoints)
{
    // 299 - 100 = 199 points are unclaimed, enough for a reward. Claiming one leaves 99, which is
    // too few, and one more point makes 100.
    StartWith({{"TaskScore", 299}, {"GetScore", 100}});
    EXPECT_TRUE(Player().HasRewardGet());
    Player().AddGetScore();
    EXPECT_FALSE(Player().HasRewardGet());
    Player().AddTaskScore(1);
    EXPECT_TRUE(Player().HasRewardGet());
}

TEST_F(PlayerDataTest, EachHeroineKeepsHerOwnWearAndUnlocks)
{
    std::vector<std::string> worn{"c1_hair_1", "c1_dress_1", "c1_hair_1"};
    // Changes the live record through the returned pointer; the saved text below must contain the
    // addition.
    Player().GetCurrentNpcInfo()->UnlockDressList.push_back("c1_hair_3");
    Player().SaveAppointNpc("Player01001", worn);
    worn = {"c2_hair_0"}; // the figure reuses its list for the next heroine
    Player().SaveAppointNpc("Player02001", worn);
    Player().GetNpcInfo();

    EXPECT_EQ(Store::GetString("NpcInfo"),
              R"({"AllNpcs":[)"
              R"({"NpcKey":"Player01001","WearClothList":["c1_hair_1","c1_dress_1"],"UnlockDressList":["c1_hair_3"]},)"
              R"({"NpcKey":"Player02001","WearClothList":["c2_hair_0"],"UnlockDressList":[]}]})");

    Player().DeleteAppointNpc("Player01001");
    EXPECT_EQ(Player().GetCurrentNpcInfo(), nullptr);
    EXPECT_TRUE(Player().HasNpcWear("Player02001"));
}

TEST_F(PlayerDataTest, ASpecialDecorationIsSavedPlayedAndCleared)
{
    Player().SaveRoomSpecialPoint("Light", "Effect/BrokenLight", 0);
    EXPECT_TRUE(Player().HasRoomSpecialSave("Light"));
    EXPECT_FALSE(Player().HasPlayCleanAnim("Light"));

    // Without a path the call keeps the saved effect and turns the flag after the comma from 0 to
    // 1.
    Player().SaveRoomSpecialPoint("Light");
    EXPECT_EQ(Store::GetString("Light"), "Effect/BrokenLight,1");
    EXPECT_TRUE(Player().HasPlayCleanAnim("Light"));

    Player().ClearRoomSpecialPoint("Light");
    EXPECT_FALSE(Player().HasRoomSpecialSave("Light"));
}

TEST_F(PlayerDataTest, UnreadableValuesAreLoggedAndCountAsTheirDefaults)
{
    // The values fail in different ways: numbers too large, words for numbers, names without a
    // row, cut-off JSON, an array where an object belongs, a missing comma.
    engine::StoreValues save{
        {"Level", 987654},     {"LFT", "x"},          {"LifeTime", "soon"},  {"UnLimitLifeTime", "99999999999999999"},
        {"StoryId", "Gone,1"}, {"NpcKey", "Gone"},    {"RoomKey", "Gone"},   {"NpcInfo", "{\"AllNpcs\":[{"},
        {"RoomInfo", "[1]"},   {"Light", "no comma"}, {"GoldNumber", "lots"}};
    StartWith(save);
    // A readable value next to the broken ones must still count.
    Store::SetInt("CrystalNumber", 77);

    EXPECT_EQ(Player().GetLevel(), 1);
    EXPECT_EQ(Player().GetLevelFailTimes(), 0);
    EXPECT_EQ(Player().GetLifeCount(), 5);
    EXPECT_EQ(Player().GetUnLimitTimeSpan(), 0);
    EXPECT_EQ(Player().GetStory(), "Player0101,0");
    EXPECT_TRUE(Player().HasNpcWear("Player01001"));
    EXPECT_TRUE(Player().HasRoom("Room01001"));
    EXPECT_FALSE(Player().HasRoomSpecialSave("Light"));
    EXPECT_EQ(Player().GetGoldNumber(), 100);
    EXPECT_EQ(Player().GetCrystalNumber(), 77);

    const std::vector<std::string> log = TakeLog().messages;
    // Exactly one entry for each key, so a value that is read again must not be logged again.
    for (const auto& [key, value] : save)
        EXPECT_THAT(log, Contains(HasSubstr("saved \"" + key + "\"")).Times(1));
}

TEST_F(PlayerDataTest, SavedPiecesWithoutARowArePassedOverButKept)
{
    StartWith({{"NpcInfo", R"({"AllNpcs":[{"NpcKey":"Player01001","WearClothList":["gone"],"UnlockDressList":[]}]})"},
               {"RoomInfo", R"({"AllRooms":[{"RoomKey":"Room01001","RoomDecorateList":["gone","r1_bed_1"],)"
                            R"("UnlockRoomDecorateList":[]}]})"}});

    EXPECT_THAT(Player().GetAppointRoomDecorate("Room01001"), ElementsAre(DecorateTemplate::Tem("r1_bed_1")));
    EXPECT_FALSE(Player().HasNpcWear("Player01001")); // so she gets her first outfit
    // The unknown name stays in the save although the lookups pass over it.
    EXPECT_THAT(Store::GetString("NpcInfo"), HasSubstr("gone"));
}

} // namespace
} // namespace larkspur
