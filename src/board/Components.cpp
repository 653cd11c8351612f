/*
 * Registers the board's component types with the engine in one call, which RegisterGameComponents
 * makes before LaunchGame loads a scene.
 */
#include "board/Components.h"

#include "board/FlightFrame.h"
#include "board/GameScene.h"
#include "board/RvBalloon.h"
#include "board/ShrinkToFit.h"
#include "board/UITask.h"
#include "engine/scene/ComponentRegistry.h"

namespace larkspur
{

void RegisterBoardComponents()
{
    RegisterComponents<FlightFrame, GameScene, ItemIconView, RvBalloon, ShrinkToFit, TaskIconModel, UITask>();
}

} // namespace larkspur
