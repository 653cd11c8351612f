// The lamp that a story breaks and a task takes down.
#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "data/PlayerData.h"
#include "data/tables/StoryTemplate.h"
#include "data/tables/TaskTemplate.h"
#include "engine/animation/Animator.h"
#include "home_content/RoomController.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr EnumDecorateType kLight = EnumDecorateType::Light;
constexpr float kQuietAfterSeconds = 0.01f;

} // namespace

void RoomController::SetSpecialDecorate()
{
    PlayerData& player = PlayerData::Instance();
    const std::string_view slot = EnumName(kLight);
    if (ImagesOf(kLight).empty() || !player.HasRoomSpecialSave(slot) || !IsLampUnderRepair())
        return;
    if (player.HasPlayCleanAnim(slot))
    {
        Hide(ImagesOf(kLight));
        return;
    }
    // Only the text before the first comma is the path. If that is empty, the lamp stays as it is.
    const std::string path = Split(player.GetRoomSpecialSave(slot), ",").front();
    if (path.empty())
        return;

    ReplaceLight(path).Get<Animator>().Play("Light_in", 1);
    SetSparksAfter(kQuietAfterSeconds, false);
}

void RoomController::SetSparksAfter(float seconds, bool on)
{
    GameObject& lamp = *Obj_LightAnimator;
    const auto set = [&lamp, on] {
        for (const char* name : {"kill", "smog"})
            if (GameObject* child = lamp.FindChild(name))
                child->SetActive(on);
    };
    Hub().DelayDoAction(seconds, {&lamp, set});
}

// The save names no room. It can only mean the lamp that was found in the room of a chapter that repairs one; any
// other lamp would be hidden for good.
bool RoomController::IsLampUnderRepair() const
{
    const auto repairsLamp = [](const TaskTemplate* task) {
        return task->TaskType == EnumTaskType::FixRoom && task->DecorateType == kLight;
    };
    // Reads the list, which must therefore be filled first. Once the player has recorded a lamp
    // that is not in the room's own row, the room's lamp is counted 0 times and nothing is
    // replaced.
    const auto isLampStillThere = [this](const DecorateTemplate* found) {
        return found->DecorateType == kLight && std::ranges::count(FinalRoomDecorateList, found->key) > 0;
    };
    const StoryTemplate* story = PlayerData::Instance().GetStoryTemplate();
    const RoomTemplate* room = PlayerData::Instance().GetCurrentRoomTemplate();
    return story && room && std::ranges::any_of(story->TaskGroupList, repairsLamp) &&
           std::ranges::any_of(room->RoomDecorateList, isLampStillThere);
}

GameObject& RoomController::ReplaceLight(std::string_view templatePath)
{
    const ImageList lamp = ImagesOf(kLight);
    Hide(lamp);
    RemoveLightAnimator();
    Obj_LightAnimator = KavoUtils::Instantiate(templatePath, lamp.at(0)->Object().Parent(), Vec3(0));
    return *Obj_LightAnimator;
}

void RoomController::RemoveLightAnimator()
{
    if (Obj_LightAnimator)
        Obj_LightAnimator->DestroyImmediately();
}

} // namespace larkspur
