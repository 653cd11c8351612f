#include "home_content/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "home_content/Character.h"
#include "home_content/ChooseClothesIcon.h"
#include "home_content/CleanFaceButton.h"
#include "home_content/DecorateIcon.h"
#include "home_content/MakeUpIcon.h"
#include "home_content/RoomController.h"

namespace larkspur
{

void RegisterHomeContentComponents()
{
    RegisterComponents<RoomController, Character, DecorateIcon, MakeUpIcon, ChooseClothesIcon, CleanFaceButton>();
}

} // namespace larkspur
