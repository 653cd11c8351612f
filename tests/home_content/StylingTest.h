// A home whose opening story and tutorial lie behind the player.
#pragma once

#include "data/PlayerData.h"
#include "data/RequireRow.h"
#include "data/tables/TaskTemplate.h"
#include "home/StoreScene.h"
#include "home_content/Character.h"
#include "home_content/RoomController.h"
#include "support/GameTest.h"

namespace larkspur
{

// Arrive starts a game with the given saved values, and ComeBack restarts it to show what was
// really saved. Both end in Settle, so a test begins in a home that has come to rest.
class StylingTest : public GameTest
{
protected:
    using Keys = std::vector<std::string>;

    void Arrive(StoreValues saved = {})
    {
        // emplace leaves an entry that is already there, so a test can pass its own "StoryId" or
        // "Guide".
        saved.emplace("StoryId", "Player0101,1");
        saved.emplace("Guide", "Guide_MainTask,Guide_PlayGame,Guide_SecondTask");
        Launch({.saved = std::move(saved)});
        Settle();
    }

    void ComeBack()
    {
        Restart();
        Settle();
    }

    // Looked up at each call, because a restart builds a new home. Don't hold on to these
    // references across ComeBack.
    static StoreScene& Home() { return *StoreScene::Instance(); }
    static RoomController& Room() { return *Home().mRoom_Player; }
    static Character& Figure() { return *Home().mCharacter_Player; }
    static const DecorateTemplate& Decoration(std::string_view key) { return RequireRow<DecorateTemplate>(key); }
    static const DressUpTemplate& Item(std::string_view key) { return RequireRow<DressUpTemplate>(key); }

    // Empty while no image of that name is shown.
    std::string SpriteOf(std::string_view name) const
    {
        const GameObject* object = Find(name);
        const Sprite* sprite = object ? object->Get<Image>().Sprite() : nullptr;
        return sprite ? std::string(sprite->Name()) : "";
    }

private:
    void Settle()
    {
        ASSERT_TRUE(WaitForScene(kHomeScene));
        Wait(1.5);
    }
};

} // namespace larkspur
