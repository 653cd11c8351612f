// What the room and the figure rely on.
#include "content/Content.h"
#include "engine/base/Xml.h"

#include <algorithm>

namespace larkspur
{

namespace
{

constexpr std::size_t kOptionsPerChoice = 3;

// The name comes from the object that holds the Image, not from the Image node itself. The search
// goes down through all children, and a name is added again for each further Image.
void CollectImageNames(const engine::XmlNode& object, std::multiset<std::string>& names)
{
    for (const engine::XmlNode& child : object.children)
    {
        if (child.name == "Image")
            names.insert(object.Require("name"));
        CollectImageNames(child, names);
    }
}

// A multiset keeps repeated names, so that RequireMountable can tell one match from two.
std::multiset<std::string> MountPointsOf(std::string_view templatePath)
{
    std::multiset<std::string> names;
    CollectImageNames(engine::LoadXml(templatePath), names);
    return names;
}

// Either price locks a row. As a template it serves decorations and wear alike, and can be handed
// to count_if.
template <class Row>
bool IsLocked(const Row* row)
{
    return row->UnLockDrill > 0 || row->UnlockAds > 0;
}

} // namespace

class Styling : public Content
{
protected:
    // The rules that decorations and wear share. `sprites` are named with `atlas` in front.
    template <class Row>
    void RequireMountable(const Row& row, std::string_view slot, const std::string& atlas, const std::string& sprites,
                          const std::multiset<std::string>& mountPoints)
    {
        const std::vector<std::string> mounts = engine::Split(row.MountPoint, ",");
        const std::vector<std::string> names = engine::Split(sprites, ",");
        // Positions are separated by a bar because each contains commas itself. The three lists
        // run in parallel: mounts "Eye_1,Eye_2" need two sprites and two positions, such as
        // "0,0,0|5,0,0".
        const std::vector<std::string> positions = engine::Split(row.Pos, "|");
        Require(names.size() == mounts.size() && positions.size() == mounts.size(),
                "has a sprite and a position for each mount point");
        for (const std::string& mount : mounts)
        {
            // A count of 0 means that the layout lacks the image, and 2 that the name is
            // ambiguous.
            Require(mountPoints.count(mount) == 1, "needs exactly one image named " + mount);
            // The slot is the part before the first underscore, so "Eye_1" belongs to "Eye". A
            // name without an underscore has to equal the slot.
            Require(mount.substr(0, mount.find('_')) == slot, "uses only its own slot's mount points, not " + mount);
        }
        for (const std::string& name : names)
            RequireSprite(atlas + name);
        for (const std::string& position : positions)
            RequireNumbers("Pos", position, 3, 3);

        if (!row.Icon.empty())
            RequireSprite("DressUpIcon/" + row.Icon);
        RequireEffect(row.EffectPath, row.EffectPos);
        // A row that can be unlocked through ads needs a crystal price too. A row with neither
        // passes.
        Require(!IsLocked(&row) || row.UnLockDrill > 0, "has a crystal price when it is locked");
    }

    void RequireEffect(const std::string& path, const std::string& position)
    {
        // No path means no effect, and then the position is not looked at.
        if (!path.empty() && RequireTemplate(path))
            RequireNumbers("its effect's position", position, 2, 3);
    }

    template <class Slot>
    void RequireSlotNames(const std::string& list)
    {
        for (const std::string& name : engine::Split(list, ","))
            Require(ParseEnum<Slot>(name).has_value(), "names only slots, not \"" + name + "\"");
    }

    // The pointer to member says which field holds the slot, so that one check covers both
    // DecorateType and DressUpType.
    template <class Row, class Slot>
    void RequireChoice(const RowList<Row>& offered, Slot Row::*slot)
    {
        const RowList<Row> options = Existing(offered);
        // The set drops repeats, so a list that names one option twice comes out as two and fails.
        Require(std::set(options.begin(), options.end()).size() == kOptionsPerChoice, "offers three options");
        Require(std::ranges::count_if(options, IsLocked<Row>) == 1, "has one locked option");
        for (const Row* option : options)
        {
            // All options are compared with the first. front() is reached from inside the loop, so
            // an empty list does not get here.
            Require(option->*slot == options.front()->*slot, "offers options of one slot");
            Require(!option->Icon.empty(), "has an icon for " + option->key);
        }
    }

    template <class Row, class Slot>
    void RequireOnePerSlot(const RowList<Row>& rows, Slot Row::*slot)
    {
        // insert reports false for a slot that is already in the set, so the second piece in a
        // slot is the one named.
        std::set<Slot> taken;
        Require(!rows.empty(), "is not bare");
        for (const Row* row : Existing(rows))
            Require(taken.insert(row->*slot).second, "has one piece per slot, and so not " + row->key);
    }
};

TEST_F(Styling, DecorationsFitTheRoom)
{
    // The layout is read once, before the rows are visited, as it is the same for all of them.
    const std::multiset<std::string> mountPoints = MountPointsOf("UI/Prefabs/Room");
    ForEachRow([&](const DecorateTemplate& piece) {
        // DecorateName gets no folder in front, unlike the names of wear below.
        RequireMountable(piece, EnumName(piece.DecorateType), "", piece.DecorateName, mountPoints);
    });
}

TEST_F(Styling, WearFitsTheFigureAndEyesCanBlinkAndWink)
{
    const std::multiset<std::string> mountPoints = MountPointsOf("UI/Prefabs/Character");
    ForEachRow([&](const DressUpTemplate& item) {
        RequireMountable(item, EnumName(item.DressUpType), "DressUp/", item.DressUpName, mountPoints);
        RequireEffect(item.EffectEndPath, item.EffectEndPos);
        if (!item.DressMutex.empty())
            RequireSlotNames<EnumDressUpType>(item.DressMutex);
        if (item.DressUpType == EnumDressUpType::Eye)
            for (const char* ending : {"_s", "_m"})
                RequireSprite("DressUp/" + engine::Split(item.DressUpName, ",").back() + ending);
    });
}

TEST_F(Styling, RoomsAndHeroinesStartWithOnePiecePerSlot)
{
    ForEachRow([&](const RoomTemplate& room) {
        RequireOnePerSlot(room.RoomDecorateList, &DecorateTemplate::DecorateType);
        // A room has a second set of pieces for its state before the change, and it must be just
        // as complete.
        RequireOnePerSlot(room.RoomBeforeChangeDecorateList, &DecorateTemplate::DecorateType);
        RequireSlotNames<EnumDecorateType>(room.RoomChangeOrder);
    });
    ForEachRow(
        [&](const NpcTemplate& heroine) { RequireOnePerSlot(heroine.NPCWearList, &DressUpTemplate::DressUpType); });
}

TEST_F(Styling, ChoicesOfferThreeOptionsOfWhichOneIsLocked)
{
    ForEachRow([&](const TaskTemplate& task) {
        // DressUp and MakeUp tasks both draw their options from DressUpList.
        if (task.TaskType == EnumTaskType::DressUp || task.TaskType == EnumTaskType::MakeUp)
            RequireChoice(task.DressUpList, &DressUpTemplate::DressUpType);
        if (task.TaskType != EnumTaskType::Decorate)
            return;
        RequireChoice(task.DecorateList, &DecorateTemplate::DecorateType);
        // The piece to act on is optional. When it is named, its slot has to be the one the task
        // declares.
        Require(!task.Decorate || task.Decorate->DecorateType == task.DecorateType, "acts on its options' slot");
    });
}

} // namespace larkspur
