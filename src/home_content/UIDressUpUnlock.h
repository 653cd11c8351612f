// The unlock panel for something to wear.
#pragma once

#include "data/tables/DressUpTemplate.h"
#include "home_content/UnlockPanel.h"

namespace larkspur
{

class UIDressUpUnlock : public Panel<UIDressUpUnlock, UnlockPanel>
{
public:
    // The panel offers that row from its next showing on.
    static UIDressUpUnlock& Create(const DressUpTemplate& row);

private:
    Offer CurrentOffer() const override;

    const DressUpTemplate* _DressUpTemplate = nullptr;
};

} // namespace larkspur
