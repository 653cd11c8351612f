// Seeded play, up to one tap a frame, that mixes tiles, tools, ads and revives so that their moves overlap in every
// way.
#include "board/BoardTest.h"

#include "board/BoardTool.h"

#include <random>

namespace larkspur
{
namespace
{

class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int>
{
protected:
    int Draw(int count) { return static_cast<int>(mRandom() % count); }

    // Mostly one that is still moving or that matches the bar, so that taps catch tiles in flight and triples come.
    const ItemIconView& ChooseTile()
    {
        const std::vector<int> bar = BarKinds();
        GameScene::TileList free = Board().BoardTiles();
        std::erase_if(free, [](const Handle<ItemIconView>& tile) { return !tile->Object().Get<Button>().IsEnabled(); });
        GameScene::TileList preferred = free;
        std::erase_if(preferred, [&](const Handle<ItemIconView>& tile) {
            return tile->Object().Parent() == tile->OriginParent.Get() && std::ranges::count(bar, tile->Type) == 0;
        });
        const GameScene::TileList& choices = preferred.empty() || Draw(5) == 0 ? free : preferred;
        return *choices[Draw(static_cast<int>(choices.size()))];
    }

    void MakeMove()
    {
        const int roll = Draw(100);
        if (roll < 55 && Board().GetTotalRemain() > 0)
            Click(ChooseTile().Object());
        else if (roll < 80)
            Click(Board().ButtonOf(*kBoardTools[Draw(3)]));
        else if (roll < 82 && IsShown("AddButton"))
        {
            Sdk().ads = static_cast<ScriptedSdk::AdOutcome>(Draw(3));
            Click(Get("AddButton"));
        }
        else if (roll < 97)
            Step(Draw(25));
        else
            Settle();
    }

    void Settle()
    {
        Wait(1.2);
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
    Play({.layout = TrialLevel::Stack(6, 4), .kinds = 4 + GetParam() % 7, .faceDown = "4,4,4,4"}, GetParam());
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

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 25));

} // namespace
} // namespace larkspur
