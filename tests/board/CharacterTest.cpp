// The game's own special levels, played from the first hit to the end picture.
#include "board/BoardTest.h"

#include "data/tables/LevelTemplate.h"

namespace larkspur
{
namespace
{

using Names = std::vector<std::string>;

class CharacterTest : public BoardTest, public testing::WithParamInterface<int>
{
protected:
    // The names come in the order of this list, not of appearance. Two faces shown at once give
    // two names, which is how the tests notice an overlap.
    Names FacesShown() const
    {
        Names faces = {"Smug", "Cross", "Dizzy", "Ouch", "Sorry"};
        std::erase_if(faces, [this](const std::string& face) { return !IsShown("Head/" + face); });
        return faces;
    }

    // The tiles may lie anywhere, so they are moved as a tip moves them.
    void HitWith(int kind)
    {
        GameScene::TileList tiles = Board().BoardTiles();
        std::erase_if(tiles, [kind](const Handle<ItemIconView>& tile) { return tile->Type != kind; });
        // ItemMove needs no free tile, so covered ones can be used. With fewer than three of the
        // kind left, at() throws.
        for (int i = 0; i < 3; ++i)
            tiles.at(i)->ItemMove();
        Wait(0.3);
        EXPECT_EQ(FacesShown(), Names{"Ouch"});
        EXPECT_TRUE(WaitUntil([this] { return !IsShown("Head/Ouch"); }));
        Step(2);
    }
};

TEST_P(CharacterTest, GoesThroughEveryMoodAndLineWithOneFaceAtATime)
{
    LoadLevel(GetParam());
    ASSERT_TRUE(Board().Level().IsSpecialLevel);
    WaitForPlay();

    Names faces;
    Names lines;
    // Records only when the line has changed, and then every face that is shown; a second face
    // would lengthen the list and fail the comparison below.
    const auto note = [&] {
        if (!lines.empty() && lines.back() == TextOf("ToolTilesIdea"))
            return;
        lines.push_back(TextOf("ToolTilesIdea"));
        std::ranges::copy(FacesShown(), std::back_inserter(faces));
    };
    note();
    for (const auto& [kind, goal] : Board().TaskIconDic)
        while (!goal->CheckFinishTarget() && !HasFailure())
        {
            HitWith(kind);
            note();
        }
    // Five lines for four faces: the character stays smug through the second line.
    EXPECT_EQ(faces, (Names{"Smug", "Smug", "Cross", "Dizzy", "Sorry"}));

    ASSERT_TRUE(WaitUntil([this] { return IsShown("UITooltilesEnd"); }));
    EXPECT_EQ(TextOf("LastWords"), lines.back());
    EXPECT_FALSE(IsShown("ToolTilesIdea"));
}

// The end is excluded, so these are levels 10, 20 and so on to 100.
INSTANTIATE_TEST_SUITE_P(Levels, CharacterTest, testing::Range(10, 101, 10));

} // namespace
} // namespace larkspur
