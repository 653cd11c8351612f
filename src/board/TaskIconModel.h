// A goal of collecting one kind: its face, and how many tiles are still missing.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"

namespace larkspur
{

class TaskIconModel : public Component
{
public:
    int TargetNumber = 0;
    int CurrentCount = 0;
    int TileId = 0; // the kind
    int Index = 0;  // among the level's goals

    // Hides this icon, and sets a copy of it beside it for each goal of the board.
    std::vector<Handle<TaskIconModel>> CopyForEachGoal();

    void InitShow(int count, int tileId, int index);
    void UpdateCount();
    bool CheckFinishTarget() const { return CurrentCount >= TargetNumber; }

    void Describe(Fields& fields) override;

private:
    Handle<Text> Text_Count;
    Handle<Image> Image_Icon;
    Handle<GameObject> Obj_Complate;
};

} // namespace larkspur
