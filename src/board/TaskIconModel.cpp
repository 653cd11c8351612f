/*
 * Shows the goals of a board as a row of icons cloned from one template. Each clone takes its
 * numbers from TypeList and TypeListCount, which are read by the same index.
 */
#include "board/TaskIconModel.h"

#include "board/GameScene.h"
#include "data/tables/LevelTemplate.h"
#include "engine/scene/Fields.h"

namespace larkspur
{

void TaskIconModel::Describe(Fields& fields)
{
    fields("Text_Count", Text_Count);
    fields("Image_Icon", Image_Icon);
    fields("Obj_Complate", Obj_Complate);
}

std::vector<Handle<TaskIconModel>> TaskIconModel::CopyForEachGoal()
{
    const GameScene& board = *GameScene::Instance();
    // The template stays hidden, so each copy is switched on by itself.
    Object().SetActive(false);
    std::vector<Handle<TaskIconModel>> icons;
    for (int index = 0; index < std::ssize(board.TypeList); ++index)
    {
        GameObject& copy = Object().Clone(Object().Parent());
        copy.SetActive(true);
        icons.push_back(copy.Get<TaskIconModel>());
        icons.back()->InitShow(board.TypeListCount[index], board.TypeList[index], index);
    }
    return icons;
}

void TaskIconModel::InitShow(int count, int tileId, int index)
{
    CurrentCount = 0;
    TargetNumber = count;
    TileId = tileId;
    Index = index;
    Image_Icon->SetSprite(TileFace(GameScene::Instance()->Level().LevelType, tileId));
    UpdateCount();
}

void TaskIconModel::UpdateCount()
{
    // The mark and the number exclude each other: with 6 of 9 collected the text reads 3, and from
    // 9 on only the mark shows.
    const bool complete = CheckFinishTarget();
    Obj_Complate->SetActive(complete);
    Text_Count->Object().SetActive(!complete);
    if (!complete)
        Text_Count->SetText(std::to_string(TargetNumber - CurrentCount));
}

} // namespace larkspur
