#pragma once

#include "data/Enums.h"
#include "data/Table.h"
#include "data/tables/DecorateTemplate.h"
#include "data/tables/DressUpTemplate.h"
#include "data/tables/NpcTemplate.h"
#include "data/tables/SoundTemplate.h"
#include "data/tables/StringTemplate.h"

namespace larkspur
{

// A task in the house.
struct TaskTemplate : Table<TaskTemplate>
{
    static constexpr std::string_view kName = "TaskTemplate";
    using Table::Table;

    std::string TaskStory = NextCell(); // The group of story steps that follows it, if any.
    int TaskGroup = NextCell();         // The lowest unfinished group of a chapter is on offer.
    int TaskCost = NextCell();          // Gold.
    int TaskScore = NextCell();
    std::string Icon = NextCell();       // In the UI atlas.
    std::string ChangeIcon = NextCell(); // In the UI atlas, for the redo side bar.
    EnumTaskType TaskType = NextCell();
    RowList<StringTemplate> DesList = NextCell();
    const StringTemplate* Des = First(DesList);
    RowList<DressUpTemplate> DressUpList = NextCell(); // Offered, put on or washed off.
    const DressUpTemplate* DressUp = First(DressUpList);
    std::string ESFDelay = NextCell();            // Seconds until the effect, the change's sound and the change.
    RowList<NpcTemplate> PlayerList = NextCell(); // Who a ChangePlayer task brings in.
    const NpcTemplate* Player = First(PlayerList);
    EnumDecorateType DecorateType = NextCell();
    RowList<DecorateTemplate> DecorateList = NextCell(); // Offered, or cleared away.
    const DecorateTemplate* Decorate = First(DecorateList);
    std::string EffectName = NextCell();
    std::string EffectPos = NextCell();
    RowList<SoundTemplate> SoundList = NextCell();
    const SoundTemplate* Sound = First(SoundList);
    bool ShowRate = NextCell(); // May be followed by the request for a rating.
};

} // namespace larkspur
