/*
 * Backs the choice icon for decorations. Bind looks up the table row, and the lock test and the
 * pick then read that row. A pick shows the decoration in the room at once and enters it into the
 * room's list, but saves nothing.
 */
#include "home_content/DecorateIcon.h"

#include "core/GameManager.h"
#include "data/RequireRow.h"
#include "home/StoreScene.h"
#include "home_content/RoomController.h"
#include "home_content/Unlocks.h"

namespace larkspur
{

std::string_view DecorateIcon::Bind(std::string_view id)
{
    _DecorateTemplate = &RequireRow<DecorateTemplate>(id);
    return _DecorateTemplate->Icon;
}

bool DecorateIcon::IsOptionLocked() const
{
    return IsLocked(*_DecorateTemplate);
}

ChoiceIcon::ChoicePanel DecorateIcon::Panel() const
{
    const StoreScene& home = *StoreScene::Instance();
    return {{home.DecorateIconList.begin(), home.DecorateIconList.end()},
            home.ccChooiceDecorateConfirm(),
            home.ccChooiceDecorateClose()};
}

void DecorateIcon::Pick()
{
    StoreScene& home = *StoreScene::Instance();
    // Recorded, so the pick takes the place of the last one of its kind, and shown without the
    // drop-in motion.
    home.mRoom_Player->DecorateRoom(*_DecorateTemplate, true, false);
    home.ChooseDecorateIcon = this;
    if (!_DecorateTemplate->EffectPath.empty())
        Hub().CreatRoomEffect(_DecorateTemplate->EffectPath, _DecorateTemplate->EffectPos, true);
}

} // namespace larkspur
