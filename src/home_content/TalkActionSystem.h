// The story queue. It holds the steps of the sequence that is playing and hands each to the home scene in turn;
// whoever presents a step calls NextAction when it is done. The queue outlives the scene.
#pragma once

#include "core/Prelude.h"
#include "data/Enums.h"

namespace larkspur
{

struct TalkActionTemplate;
struct TaskTemplate;

struct TalkActionData
{
    EnumTalkAction ActionType{};
    const TalkActionTemplate* TalkTemplate = nullptr;
};

class TalkActionSystem
{
public:
    static TalkActionSystem& Instance() { return RunState<TalkActionSystem>(); }

    // These replace the queue with a chapter's opening, or with a task's story. Neither starts it.
    void InitTalkActionList(std::string_view storyId);
    void InitTaskTalkActionList(const TaskTemplate& tt);

    // Runs the head after its delay, unless the queue has moved on or the home scene has gone by then.
    void PopAction();
    // Drops the head and runs the step after it.
    void NextAction();
    void RemoveCurrentAction();

    // Null when the queue is empty or its head has no row.
    const TalkActionData* GetCurrentAction();
    // The row that many places behind the head, or null.
    const TalkActionTemplate* GetNextAction(int index) const;

    // The steps still to run. The head stays until it is done.
    std::vector<std::string> ActionKeyList;
    TalkActionData CurrentActionData;

private:
    void Fill(std::string_view group);
    void Dispatch();

    int mPops = 0;
};

} // namespace larkspur
