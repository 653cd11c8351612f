// Asks for consent at the launch. Agreeing is saved for good; refusing quits.
#pragma once

#include "core/dialogs/MessageBox.h"

namespace larkspur
{

class MessageAgree : public TextDialog
{
public:
    // When the player has agreed before, the callback runs at once and nothing is shown.
    static void Create(std::string_view description, Handle<GameObject> parent, Action agreeCallback);

    static bool agreed();
    static void SetAgreed(bool agreed);

    Event<> onAgree;

    void OnClickConfirm() override;
    void OnClickDisagreeAndQuit();

protected:
    void OnCreate() override;

private:
    Cached<CustomButton> ccdisagree_CustomButton{this, "disagree"};
};

} // namespace larkspur
