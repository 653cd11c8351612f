/*
 * Holds what the options of a choice panel share, and leaves the row, the lock test, the panel and
 * the pick to virtual methods. InitInfo calls Bind before anything that depends on the row: the
 * picture's name comes from it, and the lock is tested last.
 */
#include "home_content/ChoiceIcon.h"

#include "core/GameManager.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/scene/Fields.h"

namespace larkspur
{

void ChoiceIcon::Describe(Fields& fields)
{
    fields("Image_Icon", Image_Icon);
    fields("Button_Click", Button_Click);
    fields("Obj_Lock", Obj_Lock);
    fields("Obj_Choose", Obj_Choose);
}

void ChoiceIcon::OnStart()
{
    Button_Click->onClick.Add(this, &ChoiceIcon::OnClickButton);
}

void ChoiceIcon::InitInfo(std::string_view id, bool isTask)
{
    IsTask = isTask;
    const std::string_view picture = Bind(id);
    ResetChoose();
    Image_Icon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::DressUpIcon, picture));
    Image_Icon->SetNativeSize();
    UpdateLockInfo();
}

void ChoiceIcon::UpdateLockInfo()
{
    IsLock = IsOptionLocked();
    Obj_Lock->SetActive(IsLock);
}

void ChoiceIcon::OnClickButton()
{
    Hub().PlaySoundEffect("1005");
    const ChoicePanel panel = Panel();
    // Unmarks the whole panel before marking this one, so that a single option stays marked.
    for (const Handle<ChoiceIcon>& icon : panel.icons)
        icon->ResetChoose();
    panel.confirm.SetActive(true);
    Obj_Choose->SetActive(true);
    Pick();
    // The panel can be closed without confirming only when a finished task is being redone.
    panel.close.SetActive(IsTask);
}

void ChoiceIcon::ResetChoose()
{
    Obj_Choose->SetActive(false);
}

} // namespace larkspur
