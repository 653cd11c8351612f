// What each heroine wears and each room holds, and what has been unlocked for them, saved as two JSON texts.
#include "data/PlayerData.h"

#include "data/JsonRecord.h"
#include "data/SavedValues.h"
#include "data/tables/NpcTemplate.h"
#include "data/tables/RoomTemplate.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"

#include <algorithm>

namespace larkspur
{

LARKSPUR_JSON_RECORD(PlayerData::NpcInfo, NpcKey, WearClothList, UnlockDressList)
LARKSPUR_JSON_RECORD(PlayerData::AllNpcInfo, AllNpcs)
LARKSPUR_JSON_RECORD(PlayerData::RoomInfo, RoomKey, RoomDecorateList, UnlockRoomDecorateList)
LARKSPUR_JSON_RECORD(PlayerData::AllRoomInfo, AllRooms)

namespace
{

// What wear records and room records have in common: an owner, and a list of keys of rows.
template <class Record, class Row>
struct RecordKind
{
    // Also the name under which an item without a row is reported.
    std::string_view storeKey;
    std::string Record::*owner;
    std::vector<std::string> Record::*items;

    // Gives the first record of that owner, or null. The pointer goes bad once a record is added
    // or the list is loaded again.
    Record* Find(std::vector<Record>& records, std::string_view key) const
    {
        const auto found = std::ranges::find(records, key, owner);
        return found == records.end() ? nullptr : &*found;
    }

    // Joins the items of all records with this owner, where Find stops at the first. An item
    // without a row is reported and left out, so the result holds no null.
    RowList<Row> RowsOf(const std::vector<Record>& records, std::string_view key) const
    {
        RowList<Row> rows;
        for (const Record& record : records)
        {
            if (record.*owner != key)
                continue;
            for (const std::string& item : record.*items)
            {
                if (const Row* row = Row::Tem(item))
                    rows.push_back(row);
                else
                    saved::ReportUnreadable(storeKey, item);
            }
        }
        return rows;
    }

    // Replaces the item list and leaves the unlock list of the record alone. Duplicate records of
    // one owner all get the new list; otherwise RowsOf would go on mixing in an old one.
    void SetItems(std::vector<Record>& records, const std::string& key, const std::vector<std::string>& keys) const
    {
        // Has to come before the loop, which then finds at least one record to fill.
        if (!Find(records, key))
            records.emplace_back().*owner = key;
        for (Record& record : records)
            if (record.*owner == key)
                record.*items = keys;
    }
};

using NpcInfo = PlayerData::NpcInfo;
using RoomInfo = PlayerData::RoomInfo;

constexpr RecordKind<NpcInfo, DressUpTemplate> kWear{"NpcInfo", &NpcInfo::NpcKey, &NpcInfo::WearClothList};
constexpr RecordKind<RoomInfo, DecorateTemplate> kRooms{"RoomInfo", &RoomInfo::RoomKey, &RoomInfo::RoomDecorateList};

// Gives nothing both for a missing text and for one that does not parse, and reports only the
// latter. A text that parses to an empty list still counts as loaded, so the callers add no
// starting record to it.
template <class Records>
std::optional<Records> LoadRecords(std::string_view key)
{
    const std::string text = saved::Text(key);
    if (text.empty())
        return std::nullopt;
    try
    {
        return engine::ParseJson(text).get<Records>();
    }
    catch (const std::exception&)
    {
        saved::ReportUnreadable(key, text);
        return std::nullopt;
    }
}

// The way back from rows to keys. The null check matters because RowReader leaves a null in a row
// list for each key it cannot find.
template <class Row>
std::vector<std::string> KeysOf(const RowList<Row>& rows)
{
    std::vector<std::string> keys;
    for (const Row* row : rows)
        if (row)
            keys.push_back(row->key);
    return keys;
}

} // namespace

// Reads the store afresh on each call and replaces the records in memory. Changes not yet saved
// are lost, and pointers from GetCurrentNpcInfo no longer hold.
PlayerData::AllNpcInfo& PlayerData::GetNpcInfo()
{
    const std::optional<AllNpcInfo> loaded = LoadRecords<AllNpcInfo>(kWear.storeKey);
    _AllNpcInfo = loaded.value_or(AllNpcInfo{});
    // Only a save without usable records gets the current npc in her starting clothes. NewNpcAdd
    // searches _AllNpcInfo, so that has to be assigned first.
    if (const NpcTemplate* npc = GetCurrentNpcTemplate(); npc && !loaded)
        NewNpcAdd(*npc);
    // Clothes saved as a, b, a become a, b.
    for (NpcInfo& record : _AllNpcInfo.AllNpcs)
        record.WearClothList = saved::Distinct(record.WearClothList);
    // Writes even when nothing changed. This stores the shortened lists and the starting record,
    // and replaces a text that could not be parsed.
    SaveNpcInfo();
    return _AllNpcInfo;
}

void PlayerData::SaveNpcInfo()
{
    const std::string json = engine::WriteJson(_AllNpcInfo);
    engine::Store::SetString(kWear.storeKey, json);
    engine::LogInfo("SaveNpcInfo：{}", json);
}

// Looks only at the records in memory and does not load them.
bool PlayerData::HasNpc(std::string_view npcKey)
{
    return kWear.Find(_AllNpcInfo.AllNpcs, npcKey) != nullptr;
}

// Also false when the npc has a record but none of its items has a row.
bool PlayerData::HasNpcWear(std::string_view npcKey)
{
    return !kWear.RowsOf(_AllNpcInfo.AllNpcs, npcKey).empty();
}

PlayerData::NpcInfo* PlayerData::GetCurrentNpcInfo()
{
    return kWear.Find(_AllNpcInfo.AllNpcs, GetCurrentNpcKey());
}

// The key is a copy, so it stays good even if it came from a record that the reload replaces.
RowList<DressUpTemplate> PlayerData::GetAppointNpcWear(std::string npcKey)
{
    return kWear.RowsOf(GetNpcInfo().AllNpcs, npcKey);
}

// Changes the records in memory and then writes all of them. They have to be loaded before, or the
// saved text is replaced by whatever memory holds.
void PlayerData::SaveAppointNpc(std::string npcKey, std::vector<std::string> wearlist)
{
    kWear.SetItems(_AllNpcInfo.AllNpcs, npcKey, wearlist);
    SaveNpcInfo();
}

// Removes at most one record, the last with this key; an earlier duplicate stays.
void PlayerData::DeleteAppointNpc(std::string npcKey)
{
    std::vector<NpcInfo>& records = GetNpcInfo().AllNpcs;
    const auto last = std::ranges::find(records.rbegin(), records.rend(), npcKey, &NpcInfo::NpcKey);
    // base() points one past the element found. With records A, B, A the search for A stops at
    // index 2, base() is index 3, and std::prev leads back to 2.
    if (last != records.rend())
        records.erase(std::prev(last.base()));
    SaveNpcInfo();
}

// Leaves an existing record as it is, so chosen clothes are not reset. Changes memory only; saving
// is up to the caller.
void PlayerData::NewNpcAdd(const NpcTemplate& npcTemplate)
{
    if (!HasNpc(npcTemplate.key))
        kWear.SetItems(_AllNpcInfo.AllNpcs, npcTemplate.key, KeysOf(npcTemplate.NPCWearList));
}

// Reloads like GetNpcInfo, but writes only when a starting room was added, and keeps repeated
// decorations as they were saved.
PlayerData::AllRoomInfo& PlayerData::GetRoomInfo()
{
    const std::optional<AllRoomInfo> loaded = LoadRecords<AllRoomInfo>(kRooms.storeKey);
    _AllRoomInfo = loaded.value_or(AllRoomInfo{});
    if (const RoomTemplate* room = GetCurrentRoomTemplate(); room && !loaded)
    {
        NewRoomAdd(*room);
        SaveRoomInfo();
    }
    return _AllRoomInfo;
}

void PlayerData::SaveRoomInfo()
{
    engine::LogInfo("SaveRoomInfo");
    engine::Store::SetString(kRooms.storeKey, engine::WriteJson(_AllRoomInfo));
}

bool PlayerData::HasRoom(std::string_view roomKey)
{
    return kRooms.Find(_AllRoomInfo.AllRooms, roomKey) != nullptr;
}

PlayerData::RoomInfo* PlayerData::GetCurrentRoomInfo()
{
    return kRooms.Find(_AllRoomInfo.AllRooms, GetCurrentRoomKey());
}

RowList<DecorateTemplate> PlayerData::GetAppointRoomDecorate(std::string roomKey)
{
    return kRooms.RowsOf(GetRoomInfo().AllRooms, roomKey);
}

// Needs loaded records for the same reason as SaveAppointNpc.
void PlayerData::SaveAppointRoom(std::string roomKey, std::vector<std::string> roomList)
{
    kRooms.SetItems(_AllRoomInfo.AllRooms, roomKey, roomList);
    SaveRoomInfo();
}

// Like NewNpcAdd, it skips a known key and does not save.
void PlayerData::NewRoomAdd(const RoomTemplate& rt)
{
    if (!HasRoom(rt.key))
        kRooms.SetItems(_AllRoomInfo.AllRooms, rt.key, KeysOf(rt.RoomDecorateList));
}

} // namespace larkspur
