/*
 * Tells whether a decoration or an item is still to be paid for, and records it once it is. The
 * check copes with a missing record, whereas unlocking first makes sure there is one, then adds
 * the key and saves.
 */
#include "home_content/Unlocks.h"

#include "data/PlayerData.h"
#include "data/RequireRow.h"
#include "data/tables/NpcTemplate.h"
#include "data/tables/RoomTemplate.h"

#include <algorithm>

namespace larkspur
{
namespace
{

std::vector<std::string>& UnlockedDecorations()
{
    PlayerData& player = PlayerData::Instance();
    // Has to come first, since the record fetched next is dereferenced at once.
    player.NewRoomAdd(RequireRow<RoomTemplate>(player.GetCurrentRoomKey()));
    return player.GetCurrentRoomInfo()->UnlockRoomDecorateList;
}

std::vector<std::string>& UnlockedWear()
{
    PlayerData& player = PlayerData::Instance();
    player.NewNpcAdd(RequireRow<NpcTemplate>(player.GetCurrentNpcKey()));
    return player.GetCurrentNpcInfo()->UnlockDressList;
}

template <class Row, class Record>
bool IsUnpaid(const Row& row, const Record* record, std::vector<std::string> Record::*unlocked)
{
    const bool hasPrice = row.UnlockAds > 0 || row.UnLockDrill > 0;
    // With neither price above 0 the row is free. With UnlockAds 1 it is locked until the list
    // holds its key, and a missing record counts as an empty list.
    return hasPrice && (!record || std::ranges::count(record->*unlocked, row.key) == 0);
}

} // namespace

bool IsLocked(const DecorateTemplate& decoration)
{
    return IsUnpaid(decoration, PlayerData::Instance().GetCurrentRoomInfo(),
                    &PlayerData::RoomInfo::UnlockRoomDecorateList);
}

bool IsLocked(const DressUpTemplate& item)
{
    return IsUnpaid(item, PlayerData::Instance().GetCurrentNpcInfo(), &PlayerData::NpcInfo::UnlockDressList);
}

void Unlock(const DecorateTemplate& decoration)
{
    UnlockedDecorations().push_back(decoration.key);
    PlayerData::Instance().SaveRoomInfo();
}

void Unlock(const DressUpTemplate& item)
{
    UnlockedWear().push_back(item.key);
    PlayerData::Instance().SaveNpcInfo();
}

} // namespace larkspur
