/*
 * Keeps the current story, npc and room in the store, and one entry for each type of special
 * decoration, with the type itself as the store key. The getters for story, npc and room check the
 * saved text against its table and fall back to the first story, npc or room. A text they turn
 * down is reported but stays in the store until a setter replaces it. The setters check nothing,
 * so a wrong key only shows at the next read.
 */
#include "data/PlayerData.h"

#include "data/SavedValues.h"
#include "data/tables/NpcTemplate.h"
#include "data/tables/RoomTemplate.h"
#include "data/tables/StoryTemplate.h"
#include "engine/base/Strings.h"
#include "engine/storage/Store.h"

namespace larkspur
{

using engine::Store;

namespace
{

constexpr std::string_view kStoryKey = "StoryId";
constexpr std::string_view kNpcKey = "NpcKey";
constexpr std::string_view kRoomKey = "RoomKey";

constexpr std::string_view kFirstStory = "Player0101,0";
constexpr std::string_view kFirstNpc = "Player01001";
constexpr std::string_view kFirstRoom = "Room01001";

// Stories and special decorations are saved as a name, "," and a number.
std::string NamePart(std::string_view entry)
{
    return std::string(entry.substr(0, entry.find(',')));
}

// Nothing when there is no comma or no number after it, which is how callers tell a malformed
// entry from one ending in 0.
std::optional<int> NumberPart(std::string_view entry)
{
    const std::size_t comma = entry.find(',');
    return comma == entry.npos ? std::nullopt : engine::ParseNumber<int>(entry.substr(comma + 1));
}

// The fallback itself is not looked up, so a caller that goes on to Tem can still get null.
template <class Row>
std::string SavedRowKey(std::string_view key, std::string_view fallback)
{
    const std::string rowKey = saved::Text(key, fallback);
    if (Row::Tem(rowKey))
        return rowKey;
    saved::ReportUnreadable(key, rowKey);
    return std::string(fallback);
}

} // namespace

// Writes the first story when none is saved. A bare "Player0101" is turned down for want of a
// number, even if the story has a row.
std::string PlayerData::GetStory()
{
    const std::string story = saved::TextOrCreate(kStoryKey, kFirstStory);
    if (StoryTemplate::Tem(NamePart(story)) && NumberPart(story))
        return story;
    saved::ReportUnreadable(kStoryKey, story);
    return std::string(kFirstStory);
}

void PlayerData::SetStory(std::string_view storyKey, int passNumber)
{
    Store::SetString(kStoryKey, fmt::format("{},{}", storyKey, passNumber));
}

const StoryTemplate* PlayerData::GetStoryTemplate()
{
    return StoryTemplate::Tem(NamePart(GetStory()));
}

std::string PlayerData::GetCurrentNpcKey()
{
    return SavedRowKey<NpcTemplate>(kNpcKey, kFirstNpc);
}

void PlayerData::SetCurrentNpcKey(std::string_view npcKey)
{
    Store::SetString(kNpcKey, npcKey);
}

const NpcTemplate* PlayerData::GetCurrentNpcTemplate()
{
    return NpcTemplate::Tem(GetCurrentNpcKey());
}

std::string PlayerData::GetCurrentRoomKey()
{
    return SavedRowKey<RoomTemplate>(kRoomKey, kFirstRoom);
}

void PlayerData::SetCurrentRoomKey(std::string_view roomKey)
{
    Store::SetString(kRoomKey, roomKey);
}

const RoomTemplate* PlayerData::GetCurrentRoomTemplate()
{
    return RoomTemplate::Tem(GetCurrentRoomKey());
}

bool PlayerData::HasRoomSpecialSave(std::string_view roomDecorateType)
{
    return !GetRoomSpecialSave(roomDecorateType).empty();
}

// Gives the whole entry, path and number, or an empty text when it is missing or malformed.
std::string PlayerData::GetRoomSpecialSave(std::string_view roomDecorateType)
{
    const std::string entry = saved::Text(roomDecorateType);
    if (entry.empty() || NumberPart(entry))
        return entry;
    saved::ReportUnreadable(roomDecorateType, entry);
    return {};
}

// An entry ending in ",1" gives true; one ending in ",0", or no entry, gives false.
bool PlayerData::HasPlayCleanAnim(std::string_view roomDecorateType)
{
    return NumberPart(GetRoomSpecialSave(roomDecorateType)).value_or(0) != 0;
}

void PlayerData::SaveRoomSpecialPoint(std::string_view roomDecorateType, std::string_view path, int isPlay)
{
    Store::SetString(roomDecorateType, fmt::format("{},{}", path, isPlay));
}

// Keeps the saved path and sets the number to 1, which HasPlayCleanAnim then reads as true.
void PlayerData::SaveRoomSpecialPoint(std::string_view roomDecorateType)
{
    SaveRoomSpecialPoint(roomDecorateType, NamePart(GetRoomSpecialSave(roomDecorateType)), 1);
}

void PlayerData::ClearRoomSpecialPoint(std::string_view roomDecorateType)
{
    Store::DeleteKey(roomDecorateType);
}

} // namespace larkspur
