// The stream of icons that shows a reward or a payment on its way:
//
//     StartSequence(FlyIcons({.icon = kGoldIcon, .from = ccImageCashFly(), .to = scene.ccMoneyIcon()}));
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

inline constexpr std::string_view kGoldIcon = "UI/Prefabs/MoneyIconFly";
inline constexpr std::string_view kCrystalIcon = "UI/Prefabs/DrillIconFly";
inline constexpr std::string_view kHeartIcon = "UI/Prefabs/HeartFly";
inline constexpr std::string_view kUnlimitedHeartIcon = "UI/Prefabs/HeartIconFly";
inline constexpr std::string_view kTipsIcon = "UI/Prefabs/ToolTipsFly";
inline constexpr std::string_view kUndoIcon = "UI/Prefabs/ToolUndoFly";
inline constexpr std::string_view kRemapIcon = "UI/Prefabs/ToolRemapFly";

struct IconFlight
{
    std::string_view icon; // one of the templates above
    // Anywhere in the scene. Their places are taken when the flight begins.
    Handle<GameObject> from;
    Handle<GameObject> to;
    int count = 20;
    bool hasEffect = true; // a burst where each icon lands
    Vec3 targetOffset{0};
    // The icons' parent; when empty, the parent of `from`.
    Handle<GameObject> layer;
};

// Launches an icon every 0.05 s, each on a curve of its own. The icons fly on when the sequence ends.
Sequence FlyIcons(IconFlight flight);

// Where an object lies in another one's space.
Vec3 PositionIn(const GameObject& space, const GameObject& object);

} // namespace larkspur
