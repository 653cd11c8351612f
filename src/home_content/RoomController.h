// The room behind the heroine. It shows decorations on its images, and keeps the list of those that are to be saved.
#pragma once

#include "data/tables/RoomTemplate.h"
#include "home_content/MountPoints.h"

namespace larkspur
{

class RoomController : public Component
{
public:
    // Builds the current room as saved; for the art viewer, the room ViewedKey as it first stands.
    void InitRoom(bool isViewSence);
    void RoomCreate(bool isView);
    // Puts back what a story has left in place of the lamp.
    void SetSpecialDecorate();
    // Hides the lamp and hangs that template in its place, as Obj_LightAnimator.
    GameObject& ReplaceLight(std::string_view templatePath);
    // Switches the sparks and the smoke of that stand-in.
    void SetSparksAfter(float seconds, bool on);

    // `record` enters it into the list, in place of the decoration of its kind. Nothing is saved.
    void DecorateRoom(const DecorateTemplate& dt, bool record, bool playAnimation);
    // Wipes away the present look of a floor, wallpaper or wardrobe.
    void PlayChangeTextrueEffect(EnumDecorateType edt);
    // These two only change the list.
    void RemoveDecorate(const DecorateTemplate& dt, bool isSave);
    void RemoveDecorate(EnumDecorateType edt);
    // Fades it out and takes it off the list.
    void RemoveShowDecorate(const DecorateTemplate& dt);
    void SaveDecorate();

    // Shows the current room before its makeover. The list stays.
    void SetOriginRoom();
    // Shows and lists a room as saved. RoomKey stays.
    void SetAppointRoom(const RoomTemplate& rt);
    void SetCurrentRoom();
    // Clears the room kind by kind, then brings the saved decorations back one by one.
    Sequence SetCurrentRoomWithAnim();
    // The images of that kind float up and fade.
    void CleanRoom(EnumDecorateType edt);
    static void FloatAway(Image& image);

    ImageList ImagesOf(EnumDecorateType edt) const { return ImagesOfKind(RoomDecorateTypeDic, edt); }

    void Describe(Fields& fields) override;

    std::vector<std::string> FinalRoomDecorateList;
    ImagesByName RoomMountPointDic;
    std::map<EnumDecorateType, ImageList> RoomDecorateTypeDic;
    std::vector<Handle<GameObject>> ShowObjList; // shown whatever the decorations are
    Handle<GameObject> Trans_EffectBack;
    Handle<GameObject> Trans_EffectFront;
    Handle<GameObject> Obj_LightAnimator;
    std::string RoomKey;   // the room that SaveDecorate writes
    std::string ViewedKey; // the art viewer sets it

private:
    void HideAll();
    void Record(const DecorateTemplate& dt);
    void RemoveLightAnimator();
    bool IsLampUnderRepair() const;

    std::vector<Handle<GameObject>> AllObjects;
};

} // namespace larkspur
