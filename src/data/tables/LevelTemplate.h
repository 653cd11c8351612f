#pragma once

#include "data/Enums.h"
#include "data/Table.h"
#include "data/tables/SoundTemplate.h"
#include "data/tables/StringTemplate.h"

namespace larkspur
{

// A level, by its id. The level number that the player sees is counted apart from the id.
struct LevelTemplate : Table<LevelTemplate>
{
    static constexpr std::string_view kName = "LevelTemplate";
    using Table::Table;

    EnumTileType LevelType = NextCell();
    std::string LevelName = NextCell();       // Resource path of the layout.
    int LevelTileNumber = NextCell();         // How many kinds are dealt.
    EnumTaskType TaskType = NextCell();       // The goal: EliminateCount or EliminateTypeAndCount.
    int MatchCount = NextCell();              // EliminateCount: tiles to remove.
    std::string TargetTileList = NextCell();  // Goal kinds separated by "_"; 0 draws one at random.
    std::string CountList = NextCell();       // Tiles to clear of each goal kind.
    std::string CountCreateList = NextCell(); // Tiles dealt of each goal kind.
    std::string Reward = NextCell();          // "kind_amount" separated by ","; kind 1 is gold, others crystals.
    std::string MaskIcon = NextCell();        // Face-down tiles per layer, bottom first, separated by ",".
    bool IsSpecialLevel = NextCell();
    int SpecialLvMoveYOffset = NextCell();           // Canvas units.
    std::string SpinePath = NextCell();              // Template of the special level's character.
    std::string SpecialLvHitEffectInfo = NextCell(); // Its states, "percent,trigger,text key,seconds" separated by "|".
    RowList<StringTemplate> SpecialLvBeginKeyList = NextCell();
    const StringTemplate* SpecialLvBeginKey = First(SpecialLvBeginKeyList);
    std::string SpecialLvEndIcon = NextCell();  // In the UI atlas.
    std::string SpecialLvToolIcon = NextCell(); // Unused.
    RowList<SoundTemplate> NormalHItSoundList = NextCell();
    const SoundTemplate* NormalHItSound = First(NormalHItSoundList);
    RowList<SoundTemplate> SpecialLvHitSoundList = NextCell();
    const SoundTemplate* SpecialLvHitSound = First(SpecialLvHitSoundList);
    std::string NormalHItPath = NextCell();
    std::string SpecialLvHitPath = NextCell();
    float UIBoomAppearTime = NextCell(); // Seconds into the level at which the boom is offered.
    std::string JumpLevel = NextCell();  // Id of the next level; empty for this id + 1.
};

} // namespace larkspur
