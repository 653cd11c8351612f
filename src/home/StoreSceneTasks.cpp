// What the tasks share: the timed effect, the ending and the record.
#include "home/StoreScene.h"

#include "core/GameManager.h"
#include "core/effects/AutoDestory.h"
#include "data/PlayerData.h"
#include "data/tables/StoryTemplate.h"
#include "data/tables/TaskTemplate.h"
#include "engine/scene/Fields.h"
#include "home_content/TalkActionSystem.h"

namespace larkspur
{

namespace
{

constexpr float kEffectSeconds = 10;
constexpr float kEndAfterChimeSeconds = 1;

} // namespace

// ESFDelay holds three times in seconds from now: effect, chime, change. "0.5,2,1" shows the
// effect at 0.5, makes the change at 1, chimes at 2 and ends at 3. With fewer than three parts,
// at() throws. The callbacks hold the row by reference, so it must outlive them.
void StoreScene::PlayTimedEffect(const TaskTemplate& tt, GameObject& effectParent, std::function<void()> change)
{
    const std::vector<std::string> times = Split(tt.ESFDelay, ",");
    const float effectTime = ParseField<float>(times.at(0));
    const float chimeTime = ParseField<float>(times.at(1));
    const float changeTime = ParseField<float>(times.at(2));

    const auto showEffect = [&tt, &effectParent] {
        if (tt.Sound)
            GameManager::PlaySoundEffect(tt.Sound->key);
        SpawnEffect(tt.EffectName, effectParent, Vec3(ParseField<Vec2>(tt.EffectPos), 0), kEffectSeconds);
    };
    const auto end = [this, &tt] {
        PlayerNormal();
        EndTask(tt);
    };
    GameManager& hub = Hub();
    hub.DelayDoAction(effectTime, {&effectParent, showEffect});
    hub.DelayDoAction(chimeTime, {this, [] { GameManager::PlaySoundEffect(kChimeSound); }});
    hub.DelayDoAction(changeTime, {this, std::move(change)});
    // The end follows the chime, not the change, so the change must come less than a second after
    // the chime to be part of what EndTask saves.
    hub.DelayDoAction(chimeTime + kEndAfterChimeSeconds, {this, end});
}

// With a story to follow, saving and the return to the room are left to StoryEnd.
void StoreScene::EndTask(const TaskTemplate& tt)
{
    if (!tt.TaskStory.empty())
    {
        StartTaskStory(tt);
        return;
    }
    SavePendingChanges();
    ReturnToRoom();
    SaveTaskId("");
}

void StoreScene::StartTaskStory(const TaskTemplate& tt)
{
    TalkActionSystem& story = TalkActionSystem::Instance();
    story.InitTaskTalkActionList(tt);
    story.PopAction();
}

// Files the task under the current story's key, so it must run before that story is replaced.
void StoreScene::SaveTaskId(const std::string& cid)
{
    if (CurrentTaskId.empty())
        return;
    PlayerData& player = PlayerData::Instance();
    player.SetFinishTask(player.GetStoryTemplate()->key, CurrentTaskId, cid);
}

} // namespace larkspur
