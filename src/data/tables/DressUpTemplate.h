#pragma once

#include "data/Enums.h"
#include "data/Table.h"

namespace larkspur
{

// Something to wear: clothes, make-up or dirt.
struct DressUpTemplate : Table<DressUpTemplate>
{
    static constexpr std::string_view kName = "DressUpTemplate";
    using Table::Table;

    EnumDressUpType DressUpType = NextCell(); // Replaces what is worn in this slot.
    std::string DressUpName = NextCell();     // DressUp atlas sprites separated by ",", one per mount point.
    std::string MountPoint = NextCell();      // Names of the figure's images, separated by ",".
    std::string Pos = NextCell();             // "x,y,z" per mount point, separated by "|".
    std::string DressMutex = NextCell();      // Names of the slots that it empties, separated by ",".
    std::string Icon = NextCell();            // In the DressUpIcon atlas.
    std::string EffectPoint = NextCell();     // Unused.
    std::string EffectPath = NextCell();      // Played when the item is picked.
    std::string EffectPos = NextCell();
    std::string EffectEndPath = NextCell(); // Played when the choice is confirmed.
    std::string EffectEndPos = NextCell();
    std::string DressUpEffectPath = NextCell(); // Unused.
    std::string DressUpEffectPos = NextCell();  // Unused.
    int UnLockDrill = NextCell();               // Price in crystals. Locked when this or UnlockAds is above 0.
    int UnlockAds = NextCell();                 // Above 0: a rewarded ad unlocks it too.
};

} // namespace larkspur
