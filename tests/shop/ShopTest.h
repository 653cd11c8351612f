// The fixture for the shops, the wheel and the settings.
#pragma once

#include "level_panels/PanelTest.h"

namespace larkspur
{

class ShopTest : public PanelTest
{
protected:
    // At home, with no guide in the way.
    void Arrive(
        std::string appTag = {}, const std::function<void()>& arrange = [] {})
    {
        const auto prepare = [&arrange] {
            Hub().SaveGuide(EnumGuidePoint::Guide_PlayGame);
            arrange();
        };
        GoHome(prepare, std::move(appTag));
    }
};

} // namespace larkspur
