// The banner that tells a level's goal. It slides through the screen, and play begins when it has left.
#pragma once

#include "board/TaskIconModel.h"

namespace larkspur
{

class UITask : public Component
{
public:
    static Handle<UITask> Instance() { return RunState<Handle<UITask>>(); }
    static UITask& Create();

    void UIAppear();
    // It leaves by itself.
    void DisAppear() {}

    void Describe(Fields& fields) override;

private:
    void Init();
    void SetTargetTaskUI();
    void ReleasePlay();

    Handle<TaskIconModel> Obj_Item;
    Handle<Text> Text_CountShow;
    Handle<Text> Text_Title;
    Handle<Text> Text_Info;
    Handle<GameObject> Obj_Count;    // for a level that counts triples
    Handle<GameObject> Obj_MoreTile; // for one that collects kinds
};

} // namespace larkspur
