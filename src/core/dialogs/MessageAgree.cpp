/*
 * Shows the consent dialog unless a stored 1 says that the player has agreed, in which case the
 * callback runs directly. Confirming stores the consent before it closes the dialog and raises
 * onAgree; the other button asks the engine to quit and stores nothing.
 */
#include "core/dialogs/MessageAgree.h"

#include "core/KavoUtils.h"
#include "engine/app/Engine.h"
#include "engine/storage/Store.h"

namespace larkspur
{

namespace
{

constexpr std::string_view kAgreedKey = "MessageAgree_agreed";

} // namespace

void MessageAgree::Create(std::string_view description, Handle<GameObject> parent, Action agreeCallback)
{
    if (agreed())
    {
        agreeCallback();
        return;
    }
    MessageAgree& dialog = KavoUtils::Instantiate("UI/Prefabs/MessageAgree", parent).AddComponent<MessageAgree>();
    dialog.onAgree.Add(std::move(agreeCallback));
    dialog.SetContent(description);
}

bool MessageAgree::agreed()
{
    return Store::GetInt(kAgreedKey) == 1;
}

void MessageAgree::SetAgreed(bool agreed)
{
    Store::SetInt(kAgreedKey, agreed);
    Store::Save();
}

void MessageAgree::OnCreate()
{
    // The base fills the texts and connects the confirm button, so without this call nobody could
    // agree.
    TextDialog::OnCreate();
    ccdisagree_CustomButton().onClick.Add(this, &MessageAgree::OnClickDisagreeAndQuit);
}

void MessageAgree::OnClickConfirm()
{
    SetAgreed(true);
    TextDialog::OnClickConfirm();
    onAgree();
}

void MessageAgree::OnClickDisagreeAndQuit()
{
    RequestQuit();
    Log(LogLevel::Exception, "DisagreeAndQuit");
}

} // namespace larkspur
