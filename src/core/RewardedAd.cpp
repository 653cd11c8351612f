/*
 * Locks the ad's buttons, passes the request to the hub, and on the answer unlocks them and runs
 * either the refusal or the grant followed by the panel's part.
 */
#include "core/RewardedAd.h"

#include "core/GameManager.h"

namespace larkspur
{
namespace
{

void SetButtonsEnabled(const RewardedAd& ad, bool enabled)
{
    for (const Handle<Button>& button : ad.buttons)
        if (button)
            button->SetEnabled(enabled);
}

void Answer(const RewardedAd& ad, std::string_view result)
{
    SetButtonsEnabled(ad, true);
    if (result != kAdSuccess)
    {
        LogInfo("{}", result);
        ad.refused();
        return;
    }
    if (ad.grant)
        ad.grant();
    ad.rewarded();
}

} // namespace

void WatchRewardedAd(RewardedAd ad)
{
    SetButtonsEnabled(ad, false);
    // The callback keeps its own copy of the ad, so the grant does not depend on the panel's copy.
    Hub().WatchAds({kUnowned, [ad](std::string_view result) { Answer(ad, result); }}, ad.place);
}

} // namespace larkspur
