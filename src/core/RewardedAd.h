// The way in which a panel asks for a rewarded ad:
//
//     WatchRewardedAd({.place = EnumAdPosition::Revive, .buttons = {ccButtonAd_Button()}, .rewarded = {this, &X::Y}});
#pragma once

#include "core/Prelude.h"
#include "data/Enums.h"
#include "engine/ui/Button.h"

namespace larkspur
{

struct RewardedAd
{
    EnumAdPosition place;
    // Disabled from the request until the answer.
    std::vector<Handle<Button>> buttons{};
    // Saves the reward, even when the panel has gone by then.
    std::function<void()> grant{};
    // The panel's part, after the grant or instead of it.
    Action rewarded{};
    Action refused{};
};

// A refusal is logged; the hub tells the player of it.
void WatchRewardedAd(RewardedAd ad);

} // namespace larkspur
