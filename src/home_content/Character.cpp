/*
 * Dresses the figure by turning outfit rows into sprites on its mounted images. InitCharacter
 * indexes those images by name and by kind, and has to run before any dressing, which looks them
 * up there. Whole outfits go through Dress: SetBody bares the figure, GetFinalDress filters the
 * items and appends their keys to FinalWearClothesList, and WearDressUp places the sprites. Single
 * items go through WearDressUpFunc, which edits the same list, and SaveWear stores that list under
 * NPCKey.
 */
#include "home_content/Character.h"

#include "core/widgets/UGUIAtlas.h"
#include "data/PlayerData.h"
#include "data/RequireRow.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace larkspur
{
namespace
{

constexpr float kFadeSeconds = 0.25f;

const NpcTemplate& CurrentNpc()
{
    return RequireRow<NpcTemplate>(PlayerData::Instance().GetCurrentNpcKey());
}

Character::Outfit OutfitOf(const NpcTemplate& npc)
{
    PlayerData& player = PlayerData::Instance();
    return player.HasNpcWear(npc.key) ? player.GetAppointNpcWear(npc.key) : npc.NPCWearList;
}

bool Excludes(const DressUpTemplate& item, const DressUpTemplate& other)
{
    // The row's field is a comma-separated list of kind names; an item excludes whole kinds, not
    // single pieces.
    return std::ranges::count(Split(item.DressMutex, ","), EnumName(other.DressUpType)) > 0;
}

auto HasKind(EnumDressUpType kind)
{
    return [kind](const std::string& key) { return RequireRow<DressUpTemplate>(key).DressUpType == kind; };
}

} // namespace

void Character::Describe(Fields& fields)
{
    fields("_Animator", _Animator);
    fields("ShowObjList", ShowObjList);
    fields("Trans_EffectBack", Trans_EffectBack);
    fields("Trans_EffectFront", Trans_EffectFront);
}

void Character::InitCharacter(bool isViewScene)
{
    const std::vector<Image*> images = MountImages(Object(), {Trans_EffectBack, Trans_EffectFront});
    CharacterMountPointDic = IndexByName(images);
    CharacterDressUpTypeDic = IndexByKind<EnumDressUpType>(images);
    // The two indexes are replaced outright, but this list is appended to, so a repeated call
    // would otherwise double it.
    Obj_BodyList.clear();
    for (const Image* image : images)
        if (GroupOf(*image) == "Body")
            Obj_BodyList.emplace_back(image->Object());

    // Needs the indexes built above, since WearDressUp finds its images through them.
    InitWear(isViewScene);
    StartBlink = true;
}

void Character::SetBody()
{
    for (GameObject* child : Object().Children())
        if (!Contains(child->Name(), "Effect"))
            child->SetActive(false);
    // Comes after the hiding, because these objects may be among the children just switched off.
    for (const auto* objects : {&Obj_BodyList, &ShowObjList})
        for (const Handle<GameObject>& object : *objects)
            object->SetActive(true);
    Object().SetActive(true);
}

void Character::InitWear(bool isView)
{
    const NpcTemplate& npc = CurrentNpc();
    const Outfit outfit = isView ? RequireRow<NpcTemplate>(ViewedKey).NPCWearList : OutfitOf(npc);
    NPCKey = npc.key;
    // Dress only appends keys, so without this the previous outfit would stay on the list.
    FinalWearClothesList.clear();
    Dress(outfit);
}

void Character::AppointWear(const NpcTemplate& npc)
{
    Dress(OutfitOf(npc));
}

void Character::SetCurrentWear()
{
    InitWear(false);
}

void Character::SetCurrentNpcWear()
{
    Dress(CurrentNpc().NPCWearList);
}

void Character::SetFinalWear()
{
    // The rows are gathered before the list is cleared, because Dress fills it again from them.
    const Outfit outfit = WornItems();
    FinalWearClothesList.clear();
    Dress(outfit);
}

void Character::Dress(const Outfit& outfit)
{
    SetBody();
    for (const DressUpTemplate* item : GetFinalDress(outfit))
        WearDressUp(*item);
}

Character::Outfit Character::GetFinalDress(const Outfit& dressList)
{
    Outfit kept;
    for (const DressUpTemplate* item : dressList)
    {
        // Tests against the full incoming list, not against what has been kept so far. Of two
        // items that exclude each other, neither is kept, whatever their order.
        if (std::ranges::any_of(dressList, [item](const DressUpTemplate* other) { return Excludes(*other, *item); }))
            continue;
        kept.push_back(item);
        FinalWearClothesList.push_back(item->key);
    }
    return kept;
}

Character::Outfit Character::WornItems() const
{
    Outfit items;
    for (const std::string& key : FinalWearClothesList)
        items.push_back(&RequireRow<DressUpTemplate>(key));
    return items;
}

void Character::WearDressUp(const DressUpTemplate& dut)
{
    // The whole kind is hidden first, since the item worn before may have used images that the new
    // one does not cover.
    Hide(ImagesOf(dut.DressUpType));
    for (const MountedPiece& piece : PiecesOf(CharacterMountPointDic, dut.MountPoint, dut.DressUpName, dut.Pos))
    {
        if (dut.DressUpType == EnumDressUpType::Eye)
            EyeName = piece.sprite;
        piece.Place(UGUIAtlas::GetSprite(UGUIAtlas::DressUp, piece.sprite));
        piece.image.Object().SetActive(true);
    }
}

void Character::WearDressUpFunc(const DressUpTemplate& dut)
{
    FinalWearClothesList.push_back(dut.key);
    // WornItems returns a list of its own, so RemoveWear can erase keys while this loop runs.
    for (const DressUpTemplate* worn : WornItems())
        if (Excludes(dut, *worn))
            RemoveWear(*worn);
    // Puts the new key in the old item's place as well. With a dress "a" and shoes "b" worn,
    // putting on a dress "c" turns a, b, c into c, b, c.
    std::ranges::replace_if(FinalWearClothesList, HasKind(dut.DressUpType), dut.key);
    WearDressUp(dut);
}

void Character::RemoveWear(const DressUpTemplate& dut)
{
    Hide(ImagesNamed(CharacterMountPointDic, dut.MountPoint));
    std::erase(FinalWearClothesList, dut.key);
}

void Character::TakeOffWear(EnumDressUpType edut)
{
    std::erase_if(FinalWearClothesList, HasKind(edut));
}

void Character::SaveWear()
{
    LogInfo("保存衣服");
    PlayerData::Instance().SaveAppointNpc(NPCKey, FinalWearClothesList);
}

void Character::ShowCharacter(bool rightNow)
{
    FadeTo(1, rightNow);
}

void Character::HideCharacter(bool rightNow)
{
    FadeTo(0, rightNow);
}

void Character::FadeTo(float alpha, bool rightNow)
{
    for (const auto& [name, image] : CharacterMountPointDic)
    {
        // An earlier fade still running would go on changing the alpha against the new one.
        tween::KillTarget(*image);
        if (rightNow)
            image->SetAlpha(alpha);
        else
            tween::Fade(*image, alpha, kFadeSeconds);
    }
}

} // namespace larkspur
