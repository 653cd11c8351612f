/*
 * Registers the game's components and then takes one of two ways into a scene. A tool's scene is
 * loaded directly, with saving stopped, while any other launch loads the splash scene and leaves
 * the requested one in the launch plan. Registration comes first, because templates and scenes
 * refer to components that must be known by then.
 */
#include "app/Game.h"

#include "board/Components.h"
#include "core/Application.h"
#include "core/Components.h"
#include "devtools/Components.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "home/Components.h"
#include "home_content/Components.h"
#include "level_panels/Components.h"
#include "shop/Components.h"

namespace larkspur
{

void RegisterGameComponents()
{
    RegisterGameApplication();
    RegisterCoreComponents();
    RegisterBoardComponents();
    RegisterLevelPanelsComponents();
    RegisterHomeComponents();
    RegisterHomeContentComponents();
    RegisterShopComponents();
    RegisterDevtoolsComponents();
}

bool IsToolScene(std::string_view scene)
{
    return scene == kEditorScene || scene == kViewerScene;
}

void LaunchGame(const std::string& scene)
{
    RegisterGameComponents();
    LaunchPlan& plan = LaunchPlan::Current();
    if (IsToolScene(scene))
    {
        // A tool runs the real services, figure and rooms, but none of that may reach the player's save.
        Store::StopSaving();
        // Set before App() and the scene load, so that whatever they run already finds the flag.
        plan.isTool = true;
        App();
        LoadScene(scene);
        return;
    }
    // An empty name leaves the plan's own StartupScene in force.
    if (!scene.empty())
        plan.StartupScene = scene;
    LoadScene(std::string(kSplashScene));
}

} // namespace larkspur
