// Seeded play, up to one tap a frame, that mixes tiles, tools, ads and revives so that their moves overlap in every
// way. Each seed lays out its own board, and some play a special level with its boom.
#include "board/BoardTest.h"

#include "board/BoardTool.h"

#include <algorithm>
#include <random>

namespace larkspur
{
namespace
{

class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int>
{
protected:
    int Draw(int count) { return static_cast<int>(mRandom() % count); }
    bool OneIn(int count) { return Draw(count) == 0; }

    // Up to five layers of up to 6 x 6, with holes and offsets of half a cell, and a whole number of triples.
    TrialLevel ChooseLevel()
    {
        TrialLevel level{.layout = TrialLevel::Stack(4 + Draw(3), 2 + Draw(4)), .kinds = 4 + Draw(7)};
        int tiles = 0;
        for (LayerInfo& layer : level.layout.LayerInfoList)
        {
            layer.offsetX = Draw(2);
            layer.offsetY = Draw(2);
            std::ranges::shuffle(layer.IconDataList, mRandom);
            layer.IconDataList.resize(layer.IconDataList.size() - Draw(10));
            tiles += static_cast<int>(layer.IconDataList.size());
        }
        level.layout.LayerInfoList.front().IconDataList.resize(level.layout.LayerInfoList.front().IconDataList.size() -
                                                               tiles % 3);
        level.faceDown = "3,3,3,3,3";
        if (OneIn(3))
        {
            level.goalKinds = "0";
            level.goalCounts = "9";
            level.isSpecial = OneIn(2);
            level.boomOfferSeconds = 5 + Draw(20);
        }
        return level;
    }

    // Mostly one that is still moving or that matches the bar, so that taps catch tiles in flight and triples come.
    const ItemIconView* ChooseTile()
    {
        const std::vector<int> bar = BarKinds();
        GameScene::TileList free = Board().BoardTiles();
        std::erase_if(free, [](const Handle<ItemIconView>& tile) { return !tile->Object().Get<Button>().IsEnabled(); });
        GameScene::TileList preferred = free;
        std::erase_if(preferred, [&](const Handle<ItemIconView>& tile) {
            return tile->Object().Parent() == tile->OriginParent.Get() && std::ranges::count(bar, tile->Type) == 0;
        });
        const GameScene::TileList& choices = preferred.empty() || OneIn(5) ? free : preferred;
        return choices.empty() ? nullptr : choices[Draw(static_cast<int>(choices.size()))].Get();
    }

    // An ad, answered at random, on whatever offers one.
    void TapAd(std::string_view button)
    {
        Sdk().ads = static_cast<ScriptedSdk::AdOutcome>(Draw(3));
        Tap(button);
    }

    void MakeMove()
    {
        const int roll = Draw(100);
        if (roll < 55)
        {
            if (const ItemIconView* tile = ChooseTile())
                Click(tile->Object());
        }
        else if (roll < 80)
            Click(Board().ButtonOf(*kBoardTools[Draw(3)]));
        else if (roll < 82 && IsTappable("AddButton"))
            TapAd("AddButton");
        else if (roll < 84 && IsTappable("ButtonBoom"))
            TapAd("ButtonBoom");
        else if (roll < 85 && IsTappable("UIGetBoom/ButtonAd"))
            TapAd("UIGetBoom/ButtonAd");
        else if (roll < 86 && IsTappable("Balloon"))
            TapAd("Balloon");
        else if (roll < 97)
            Step(Draw(25));
        else
            Settle();
    }

    // Long enough for a boom to have run its course.
    void Settle()
    {
        Wait(2.5);
        if (!Board().IsGameOver || IsShown("UIRevive"))
            ExpectAtRest();
    }

    // False when the level was won instead.
    bool Revive()
    {
        EXPECT_TRUE(WaitUntil([&] { return IsShown("UIWin") || IsTappable("UIRevive/ButtonAd"); }));
        if (IsShown("UIWin"))
            return false;
        Settle();
        Sdk().ads = ScriptedSdk::AdOutcome::Reward;
        Tap("UIRevive/ButtonAd");
        EXPECT_TRUE(WaitUntil([] { return !Board().IsGameOver; }));
        return true;
    }

private:
    std::mt19937 mRandom{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlayTest, NoTileIsLostMisplacedOrLockedOut)
{
    constexpr int kMostMoves = 3000;
    Play(ChooseLevel(), GetParam());
    for (const BoardTool* tool : kBoardTools)
        tool->Add(kMostMoves);

    for (int move = 0; move < kMostMoves && !HasFailure(); ++move)
    {
        if (Board().IsGameOver && !Revive())
            break;
        MakeMove();
        ExpectListsSound();
    }
    EXPECT_TRUE(IsShown("UIWin"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 41));

} // namespace
} // namespace larkspur
