/*
 * Registers the component classes of the home's content in one call, grouped as talk, tasks and
 * story, and room and styling.
 */
#include "home_content/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "home_content/Bubble.h"
#include "home_content/BubbleTelephone.h"
#include "home_content/Character.h"
#include "home_content/ChooseClothesIcon.h"
#include "home_content/CleanFaceButton.h"
#include "home_content/DecorateIcon.h"
#include "home_content/MakeUpIcon.h"
#include "home_content/NoticeBoardCtrl.h"
#include "home_content/RoomController.h"
#include "home_content/StoryCgCtrl.h"
#include "home_content/TaskDecorateDressUpItem.h"
#include "home_content/TaskItem.h"
#include "home_content/TelephoneAppear.h"

namespace larkspur
{

void RegisterHomeContentComponents()
{
    // ChoiceIcon is not listed, as its pure virtual methods keep it from being created.
    // DecorateDressUpCtrl is not either, because its Create adds it in code.
    RegisterComponents<Bubble, BubbleChooseButton, TelephoneAppear, BubbleTelephone, BubbleTelephoneItem>();
    RegisterComponents<NoticeBoardCtrl, StoryCgCtrl, TaskItem, TaskDecorateDressUpItem>();
    RegisterComponents<RoomController, Character, DecorateIcon, MakeUpIcon, ChooseClothesIcon, CleanFaceButton>();
}

} // namespace larkspur
