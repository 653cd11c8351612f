/*
 * Builds the unlock panel's offer for something to wear from the row that Create stored, which
 * must therefore be set before CurrentOffer is called.
 */
#include "home_content/UIDressUpUnlock.h"

#include "home/StoreScene.h"
#include "home_content/Unlocks.h"
#include "shop/UIGetRes.h"

namespace larkspur
{

UIDressUpUnlock& UIDressUpUnlock::Create(const DressUpTemplate& row)
{
    UIDressUpUnlock& panel = CreateUnder(StoreScene::Instance()->ccUIPopLayerTransform());
    panel._DressUpTemplate = &row;
    return panel;
}

UnlockPanel::Offer UIDressUpUnlock::CurrentOffer() const
{
    const DressUpTemplate* row = _DressUpTemplate;
    // The refresh and confirm calls are the scene's make-up ones, whatever the row is. The id goes
    // out with a space after it, so a key of "12" is passed as "12 ".
    return {.pictureObject = "DressUpImage",
            .icon = row->Icon,
            .price = row->UnLockDrill,
            .unlock = [row] { Unlock(*row); },
            .refreshLocks = &StoreScene::RefreshMakeUpIcon,
            .confirm = &StoreScene::OnClickChooiceMakeupConfirm,
            .sender = UIGetRes::kFromDressUp,
            .spendingPath = "unlockdress",
            .decorateId = "",
            .dressId = row->key + " "};
}

} // namespace larkspur
