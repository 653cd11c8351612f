/*
 * Gives the shared unlock panel what is particular to a decoration: its picture, its price, the
 * call that unlocks it and the scene methods that follow. Create stores the row and CurrentOffer
 * reads through it, so Create has to come first.
 */
#include "home_content/UIDecorateUnlock.h"

#include "home/StoreScene.h"
#include "home_content/Unlocks.h"
#include "shop/UIGetRes.h"

namespace larkspur
{

UIDecorateUnlock& UIDecorateUnlock::Create(const DecorateTemplate& row)
{
    UIDecorateUnlock& panel = CreateUnder(StoreScene::Instance()->ccUIPopLayerTransform());
    panel._DecorateTemplate = &row;
    return panel;
}

UnlockPanel::Offer UIDecorateUnlock::CurrentOffer() const
{
    // The unlock callback captures this pointer and not the panel, so an offer already handed out
    // keeps its row when Create stores another.
    const DecorateTemplate* row = _DecorateTemplate;
    return {.pictureObject = "DecorateImage",
            .icon = row->Icon,
            .price = row->UnLockDrill,
            .unlock = [row] { Unlock(*row); },
            .refreshLocks = &StoreScene::RefreshDecorateIcon,
            .confirm = &StoreScene::OnClickChooiceDecorateConfirm,
            .sender = UIGetRes::kFromDecorate,
            .spendingPath = "unlockdecorate",
            .decorateId = row->key,
            .dressId = " "};
}

} // namespace larkspur
