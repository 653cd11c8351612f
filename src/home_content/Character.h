// The heroine as a paper doll (template "UI/Prefabs/Character"): what she wears, her eyes, and her fading in and out.
#pragma once

#include "data/tables/NpcTemplate.h"
#include "engine/animation/Animator.h"
#include "home_content/MountPoints.h"

namespace larkspur
{

class Character : public Component
{
public:
    using Outfit = RowList<DressUpTemplate>;

    // Dresses the current heroine as saved; for the art viewer, the heroine ViewedKey in her first outfit.
    void InitCharacter(bool isViewScene);

    // Wear (Character.cpp)

    // Her saved outfit, or else her first. Its keys are added to the worn list.
    void AppointWear(const NpcTemplate& npc);
    // The current heroine as saved, with a fresh worn list.
    void SetCurrentWear();
    // The current heroine's first outfit. Its keys are added to the worn list.
    void SetCurrentNpcWear();
    // What the worn list holds.
    void SetFinalWear();
    // In place of the item of its kind and of those that it excludes. Its key may then be listed twice.
    void WearDressUpFunc(const DressUpTemplate& dut);
    void RemoveWear(const DressUpTemplate& dut);
    // Only changes the worn list.
    void TakeOffWear(EnumDressUpType edut);
    void SaveWear();
    // The items that no item of the list excludes. Their keys are added to the worn list.
    Outfit GetFinalDress(const Outfit& dressList);
    // Undresses the figure.
    void SetBody();

    void ShowCharacter(bool rightNow);
    void HideCharacter(bool rightNow);

    // Eyes (CharacterEyes.cpp)

    // Only when a blink is due.
    void Blink();
    // Shuts one eye for a moment.
    void SigleEye();
    // Shuts both for a moment, and leaves blinking off.
    void CloseEye();
    // Sends a sparkle over the home scene.
    void Wink();
    void ShowEye();

    ImageList ImagesOf(EnumDressUpType edut) const { return ImagesOfKind(CharacterDressUpTypeDic, edut); }

    void Describe(Fields& fields) override;

    Handle<Animator> _Animator;
    std::vector<std::string> FinalWearClothesList; // the keys of what she wears, in the order put on
    bool StartBlink = false;
    std::string NPCKey;    // whose outfit SaveWear writes
    std::string ViewedKey; // the art viewer sets it
    ImagesByName CharacterMountPointDic;
    std::map<EnumDressUpType, ImageList> CharacterDressUpTypeDic;
    std::vector<Handle<GameObject>> ShowObjList; // shown whatever she wears
    Handle<GameObject> Trans_EffectBack;
    Handle<GameObject> Trans_EffectFront;

protected:
    void OnUpdate() override;

private:
    void InitWear(bool isView);
    void Dress(const Outfit& outfit);
    void WearDressUp(const DressUpTemplate& dut);
    Outfit WornItems() const;
    void FadeTo(float alpha, bool rightNow);

    Sequence HideEye(float delay);
    Sequence DelaySigleEye();
    Sequence WaitDo();
    void ShowEyeVariant(std::string_view suffix);
    void ScheduleBlink();

    float BlinkTime = 1; // seconds to the next blink
    std::string EyeName; // the sprite of the open eyes
    std::vector<Handle<GameObject>> Obj_BodyList;
};

} // namespace larkspur
