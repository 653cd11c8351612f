/*
 * Plays a story as a queue of step keys whose front is the current step. Filling the queue starts
 * nothing; PopAction looks up the front step, waits for its delay and has Dispatch hand it to the
 * home scene. The step stays in front until NextAction removes it and starts the following one, so
 * whatever presents a step has to call NextAction in the end.
 */
#include "home_content/TalkActionSystem.h"

#include "core/GameManager.h"
#include "data/tables/StoryTemplate.h"
#include "data/tables/TalkActionTemplate.h"
#include "home/StoreScene.h"

namespace larkspur
{
namespace
{

// False for a kind that the home scene has no handler for.
bool HandOver(StoreScene& home, EnumTalkAction kind)
{
    using enum EnumTalkAction;
    // A kind that is not in this table is passed over by Dispatch, with an error unless it is
    // PlaySound.
    static constexpr std::pair<EnumTalkAction, void (StoreScene::*)()> kHandlers[] = {
        {StoryStart, &StoreScene::StoryStart},
        {TalkAppear, &StoreScene::TalkAppear},
        {TalkDisappear, &StoreScene::TalkDisappear},
        {NpcHeadIn, &StoreScene::NpcHeadIn},
        {PlayEffect, &StoreScene::PlayEffect},
        {CGIn, &StoreScene::CGIn},
        {PlayAnimation, &StoreScene::PlayAnimation},
        {ChangeBG, &StoreScene::ChangeBG},
        {StoryEnd, &StoreScene::StoryEnd},
        {InDecorate, &StoreScene::InDecorate},
        {TextAnimation, &StoreScene::TextAnimation},
        {SavePlayerWear, &StoreScene::SavePlayerWear},
        {DeletePlayerWear, &StoreScene::DeletePlayerWear},
        {SaveRoomKey, &StoreScene::SaveRoomKey},
        {HideShowPlayer, &StoreScene::HideShowPlayer},
    };
    for (const auto& [handled, handler] : kHandlers)
    {
        if (handled != kind)
            continue;
        (home.*handler)();
        return true;
    }
    return false;
}

} // namespace

void TalkActionSystem::InitTalkActionList(std::string_view storyId)
{
    if (const StoryTemplate* story = StoryTemplate::Tem(storyId))
        return Fill(story->TalkActionGameIn);
    LogError("There is no story \"{}\"", storyId);
    // Without this, the steps of the former story would still be queued.
    ActionKeyList.clear();
}

void TalkActionSystem::InitTaskTalkActionList(const TaskTemplate& tt)
{
    Fill(tt.TaskStory);
}

void TalkActionSystem::Fill(std::string_view group)
{
    ActionKeyList.clear();
    // The matching rows are only counted and their keys built anew, so the play order does not
    // depend on the order of the table. Three rows of group "s" give s_1, s_2 and s_3. The numbers
    // have to run from 1 without gaps, or a built key has no row.
    for (const auto& [key, row] : TalkActionTemplate::Dic())
        if (key.substr(0, key.find('_')) == group)
            ActionKeyList.push_back(fmt::format("{}_{}", group, ActionKeyList.size() + 1));
}

void TalkActionSystem::PopAction()
{
    if (ActionKeyList.empty())
        return;
    if (!GetCurrentAction())
    {
        LogError("The story step \"{}\" has no row", ActionKeyList.front());
        // Drops the step and tries the next. Each round shortens the queue, so this comes to an
        // end.
        return NextAction();
    }

    // The story may have moved on when the delay ends. The call acts only if the home scene still
    // exists, the same step is in front and no later PopAction has run; the key alone would let
    // two pops of one step dispatch it twice.
    const auto dispatch = [this, pop = ++mPops, key = ActionKeyList.front(), home = StoreScene::Instance()] {
        if (home && pop == mPops && !ActionKeyList.empty() && ActionKeyList.front() == key)
            Dispatch();
    };
    Hub().DelayDoAction(CurrentActionData.TalkTemplate->Delay, {kUnowned, dispatch});
}

void TalkActionSystem::Dispatch()
{
    StoreScene& home = *StoreScene::Instance();
    const auto [kind, row] = CurrentActionData;

    home.HideOrShowMainInfo(false);
    if (row->Sound)
        Hub().PlaySoundEffect(row->Sound->key);
    if (kind == EnumTalkAction::StoryStart)
        home.ccGuideMaskPoint().SetActive(false);

    if (HandOver(home, kind))
        return;
    if (kind != EnumTalkAction::PlaySound)
        LogError("The story step \"{}\" is of kind {}, which nothing presents", row->key, row->EnumActionType);
    // No handler will move these kinds on, so it is done here. A PlaySound step is complete once
    // its sound has been started above.
    NextAction();
}

void TalkActionSystem::NextAction()
{
    RemoveCurrentAction();
    if (ActionKeyList.empty())
        return LogInfo("事件结束1");
    PopAction();
}

void TalkActionSystem::RemoveCurrentAction()
{
    if (!ActionKeyList.empty())
        ActionKeyList.erase(ActionKeyList.begin());
}

const TalkActionData* TalkActionSystem::GetCurrentAction()
{
    const TalkActionTemplate* row = GetNextAction(0);
    if (!row)
        return nullptr;
    // The result points to this shared member, so the next successful call overwrites it. When
    // there is no row, the former data stays.
    CurrentActionData = {static_cast<EnumTalkAction>(row->EnumActionType), row};
    return &CurrentActionData;
}

const TalkActionTemplate* TalkActionSystem::GetNextAction(int index) const
{
    // Index 0 is the current step and 1 the one after it.
    if (index < 0 || index >= std::ssize(ActionKeyList))
        return nullptr;
    return TalkActionTemplate::Tem(ActionKeyList[index]);
}

} // namespace larkspur
