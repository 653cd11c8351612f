/*
 * Shows a room by filling its mount points from decoration rows, and separately keeps the list of
 * row keys that SaveDecorate writes to the player data. InitRoom has to run first, since it builds
 * the indexes by name and by kind in which the other methods find their images. New pictures go
 * through DecorateRoom, whose record flag decides whether the list changes with the view.
 */
#include "home_content/RoomController.h"

#include "data/PlayerData.h"
#include "data/RequireRow.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Fields.h"
#include "engine/time/Random.h"
#include "home_content/RoomEffects.h"

#include <algorithm>

namespace larkspur
{
namespace
{

// The mount points that are wiped stand at this scale.
constexpr float kWipeScale = 2;
constexpr float kFloatHeight = 100;
constexpr float kFloatSeconds = 1;
constexpr float kLongestPauseBetweenKinds = 0.3f;
constexpr float kBareRoomSeconds = 1.5f;
constexpr float kSecondsPerDecoration = 0.5f;

const RoomTemplate& CurrentRoom()
{
    return RequireRow<RoomTemplate>(PlayerData::Instance().GetCurrentRoomKey());
}

RowList<DecorateTemplate> DecorationsOf(const RoomTemplate& room)
{
    PlayerData& player = PlayerData::Instance();
    // A room that the player does not have yet takes the decorations of its own table row.
    return player.HasRoom(room.key) ? player.GetAppointRoomDecorate(room.key) : room.RoomDecorateList;
}

bool IsOfKind(const std::string& key, EnumDecorateType kind)
{
    const DecorateTemplate* row = DecorateTemplate::Tem(key);
    // A key without a row belongs to no kind, so replacing or removing by kind leaves it in the
    // list.
    return row && row->DecorateType == kind;
}

void PutAway(GameObject& object)
{
    // Motions end before the object is hidden: the first half of a drop finishes by switching its
    // object on, which would undo the hiding.
    StopRoomEffects(object);
    object.SetActive(false);
}

} // namespace

void RoomController::Describe(Fields& fields)
{
    fields("ShowObjList", ShowObjList);
    fields("Trans_EffectBack", Trans_EffectBack);
    fields("Trans_EffectFront", Trans_EffectFront);
}

void RoomController::InitRoom(bool isViewSence)
{
    std::vector<Handle<GameObject>> effects{Trans_EffectBack, Trans_EffectFront, Obj_LightAnimator};
    // Wipes are passing clones of mount points. Left in the index, they would become targets for
    // decorations and then destroy themselves.
    for (const ImageEffect* wipe : Object().FindAllInTree<ImageEffect>())
        effects.emplace_back(wipe->Object());
    const std::vector<Image*> images = MountImages(Object(), effects);
    RoomMountPointDic = IndexByName(images);
    RoomDecorateTypeDic = IndexByKind<EnumDecorateType>(images);
    AllObjects.clear();
    for (const Image* image : images)
        AllObjects.emplace_back(image->Object());

    // HideAll switches off all the collected images, so the objects that are shown in any case are
    // switched on after it.
    HideAll();
    for (const Handle<GameObject>& object : ShowObjList)
        object->SetActive(true);
    RoomCreate(isViewSence);
    // Comes after RoomCreate, because it checks the list filled there and may hide the lamp that
    // was just shown.
    SetSpecialDecorate();
}

void RoomController::RoomCreate(bool isView)
{
    const RoomTemplate& room = CurrentRoom();
    RoomKey = room.key;
    const RowList<DecorateTemplate> decorations =
        isView ? RequireRow<RoomTemplate>(ViewedKey).RoomDecorateList : DecorationsOf(room);
    for (const DecorateTemplate* decoration : decorations)
    {
        FinalRoomDecorateList.push_back(decoration->key);
        DecorateRoom(*decoration, true, false);
    }
}

void RoomController::DecorateRoom(const DecorateTemplate& dt, bool record, bool playAnimation)
{
    // Read before anything changes. A row that does not fit the mount points throws here, with the
    // room and the list still as they were.
    const std::vector<MountedPiece> pieces = PiecesOf(RoomMountPointDic, dt.MountPoint, dt.DecorateName, dt.Pos);
    if (record)
        Record(dt);
    // The wipe clones the old look, so it has to start before the images of this kind are put away
    // below.
    if (!dt.EndAct)
        PlayChangeTextrueEffect(dt.DecorateType);
    LogInfo("{}", EnumName(dt.DecorateType));
    if (dt.DecorateType == EnumDecorateType::Light)
        RemoveLightAnimator();
    for (const Handle<Image>& image : ImagesOf(dt.DecorateType))
        PutAway(image->Object());

    for (const MountedPiece& piece : pieces)
    {
        GameObject& object = piece.image.Object();
        // A row names its mount points itself, and they need not belong to the group of its kind.
        // Each target is therefore stopped as well, before a running move can carry it away from
        // its new position.
        PutAway(object);
        piece.Place(LoadSprite(piece.sprite));
        // Undoes the fade to 0 that CleanRoom and RemoveShowDecorate leave on an image.
        piece.image.SetAlpha(1);
        // StartEffect switches the object on by itself, after raising it unseen.
        if (playAnimation && dt.EndAct)
            object.GetOrAdd<DecorateEffect>().StartEffect();
        else
            object.SetActive(true);
    }
}

void RoomController::Record(const DecorateTemplate& dt)
{
    const auto isReplaced = [&dt](const std::string& key) { return IsOfKind(key, dt.DecorateType); };
    // Replacing in place keeps the order of the list. With a lamp and a floor listed, in that
    // order, a new lamp takes the first place and the floor stays second; a kind not yet listed
    // goes to the end.
    if (std::ranges::any_of(FinalRoomDecorateList, isReplaced))
        std::ranges::replace_if(FinalRoomDecorateList, isReplaced, dt.key);
    else
        FinalRoomDecorateList.push_back(dt.key);
}

void RoomController::PlayChangeTextrueEffect(EnumDecorateType edt)
{
    using enum EnumDecorateType;
    if (edt != Floor && edt != Paper && edt != Wardrobe)
        return;
    for (const Handle<Image>& image : ImagesOf(edt))
    {
        const GameObject& source = image->Object();
        // An image that is not shown has no old look to wipe away.
        if (!source.IsActiveSelf())
            continue;
        GameObject& copy = source.Clone(&Object());
        copy.SetLocalScale(kWipeScale);
        copy.SetSiblingIndex(source.SiblingIndex() + 1);
        copy.Get<Image>().SetFillMethod(FillMethod::Vertical, true);
        // Empties the copy and then destroys it, so nothing here needs to keep track of it.
        copy.AddComponent<ImageEffect>();
    }
}

void RoomController::RemoveDecorate(const DecorateTemplate& dt, bool isSave)
{
    // A key that is not listed is no error, and the list is still saved if that was asked for.
    if (const auto found = std::ranges::find(FinalRoomDecorateList, dt.key); found != FinalRoomDecorateList.end())
        FinalRoomDecorateList.erase(found);
    if (isSave)
        SaveDecorate();
}

void RoomController::RemoveDecorate(EnumDecorateType edt)
{
    std::erase_if(FinalRoomDecorateList, [edt](const std::string& key) { return IsOfKind(key, edt); });
}

void RoomController::RemoveShowDecorate(const DecorateTemplate& dt)
{
    // The objects are hidden only when their fade ends, but the key leaves the list at once, so a
    // save during the fade already omits it.
    for (const Handle<Image>& image : ImagesNamed(RoomMountPointDic, dt.MountPoint))
        image->Object().AddComponent<DTRoomDisappear>();
    std::erase(FinalRoomDecorateList, dt.key);
}

void RoomController::SaveDecorate()
{
    PlayerData::Instance().SaveAppointRoom(RoomKey, FinalRoomDecorateList);
}

void RoomController::HideAll()
{
    RemoveLightAnimator();
    for (const Handle<GameObject>& object : AllObjects)
        PutAway(*object);
}

void RoomController::SetOriginRoom()
{
    HideAll();
    for (const DecorateTemplate* decoration : CurrentRoom().RoomBeforeChangeDecorateList)
        DecorateRoom(*decoration, false, false);
}

void RoomController::SetAppointRoom(const RoomTemplate& rt)
{
    HideAll();
    // Record replaces only within a kind, so without this the kinds that the new room lacks would
    // stay listed from the former one.
    FinalRoomDecorateList.clear();
    for (const DecorateTemplate* decoration : DecorationsOf(rt))
        DecorateRoom(*decoration, true, false);
    SetSpecialDecorate();
}

void RoomController::SetCurrentRoom()
{
    SetAppointRoom(CurrentRoom());
}

Sequence RoomController::SetCurrentRoomWithAnim()
{
    // The caller runs this on an object of its own.
    const Handle<RoomController> self = this;
    const RoomTemplate& room = CurrentRoom();
    const std::vector<std::string> order = Split(room.RoomChangeOrder, ",");
    for (const std::string& name : order)
    {
        if (const std::optional<EnumDecorateType> kind = ParseEnum<EnumDecorateType>(name))
            self->CleanRoom(*kind);
        else
            LogError("{} clears the unknown kind \"{}\"", room.key, name);
        // Pauses of at most 0.3 seconds against a float of 1 second let the kinds overlap as they
        // rise.
        co_await Seconds(Random::Range(0.0f, kLongestPauseBetweenKinds));
    }
    // The last kind needs 1 second to float away, so the room stands bare for at least half a
    // second.
    co_await Seconds(kBareRoomSeconds);

    const RowList<DecorateTemplate> decorations = DecorationsOf(room);
    for (const DecorateTemplate* decoration : decorations)
    {
        // Not recorded, since this only replays the saved state and the list is to stay as it is.
        self->DecorateRoom(*decoration, false, true);
        co_await Seconds(kSecondsPerDecoration);
    }
}

void RoomController::CleanRoom(EnumDecorateType edt)
{
    for (const Handle<Image>& image : ImagesOf(edt))
        FloatAway(*image);
}

void RoomController::FloatAway(Image& image)
{
    // The raised position is not undone here. MountedPiece::Place writes the row's position when
    // the image is next used.
    tween::MoveLocalY(image.Object(), image.Object().LocalPosition().y + kFloatHeight, kFloatSeconds);
    tween::Fade(image, 0, kFloatSeconds);
}

} // namespace larkspur
