// The unlock panel for a decoration.
#pragma once

#include "data/tables/DecorateTemplate.h"
#include "home_content/UnlockPanel.h"

namespace larkspur
{

class UIDecorateUnlock : public Panel<UIDecorateUnlock, UnlockPanel>
{
public:
    // The panel offers that row from its next showing on.
    static UIDecorateUnlock& Create(const DecorateTemplate& row);

private:
    Offer CurrentOffer() const override;

    const DecorateTemplate* _DecorateTemplate = nullptr;
};

} // namespace larkspur
