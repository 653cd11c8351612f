/*
 * Backs the choice icon for things to wear. The row that Bind looks up gives the picture, decides
 * the lock and is what the figure puts on, so Bind must run before the lock test and the pick.
 */
#include "home_content/MakeUpIcon.h"

#include "core/GameManager.h"
#include "data/RequireRow.h"
#include "home/StoreScene.h"
#include "home_content/Character.h"
#include "home_content/Unlocks.h"

namespace larkspur
{

std::string_view MakeUpIcon::Bind(std::string_view id)
{
    _DressUpTemplate = &RequireRow<DressUpTemplate>(id);
    return _DressUpTemplate->Icon;
}

bool MakeUpIcon::IsOptionLocked() const
{
    return IsLocked(*_DressUpTemplate);
}

ChoiceIcon::ChoicePanel MakeUpIcon::Panel() const
{
    const StoreScene& home = *StoreScene::Instance();
    return {{home.MakeUpIconList.begin(), home.MakeUpIconList.end()},
            home.ccChooiceMakeupConfirm(),
            home.ccChooiceMakeupClose()};
}

void MakeUpIcon::Pick()
{
    StoreScene& home = *StoreScene::Instance();
    home.mCharacter_Player->WearDressUpFunc(*_DressUpTemplate);
    home.ChooseMakeUpIcon = this;
    // An empty path means that the piece is put on without an effect.
    if (!_DressUpTemplate->EffectPath.empty())
        Hub().CreatCharacterEffect(_DressUpTemplate->EffectPath, _DressUpTemplate->EffectPos, true);
}

} // namespace larkspur
