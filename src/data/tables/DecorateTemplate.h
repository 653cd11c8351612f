#pragma once

#include "data/Enums.h"
#include "data/Table.h"

namespace larkspur
{

// One look of a thing in a room.
struct DecorateTemplate : Table<DecorateTemplate>
{
    static constexpr std::string_view kName = "DecorateTemplate";
    using Table::Table;

    EnumDecorateType DecorateType = NextCell(); // A room holds one decoration per slot.
    std::string DecorateName = NextCell();      // Sprite paths separated by ",", one per mount point.
    std::string MountPoint = NextCell();        // Names of the room's images, separated by ",".
    std::string Pos = NextCell();               // "x,y,z" per mount point, separated by "|".
    std::string DressMutex = NextCell();        // Unused.
    std::string Icon = NextCell();              // In the DressUpIcon atlas.
    std::string EffectPoint = NextCell();       // Unused.
    std::string EffectPath = NextCell();        // Played when the decoration is picked.
    std::string EffectPos = NextCell();
    bool EndAct = NextCell();                    // Pops in when placed; otherwise floors, walls and wardrobes wipe.
    std::string DecorateEffectPath = NextCell(); // Unused.
    std::string DecorateEffectPos = NextCell();  // Unused.
    int UnLockDrill = NextCell();                // Price in crystals. Locked when this or UnlockAds is above 0.
    int UnlockAds = NextCell();                  // Above 0: a rewarded ad unlocks it too.
};

} // namespace larkspur
