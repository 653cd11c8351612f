// A long text to scroll through, with one button that closes it.
#pragma once

#include "core/Cached.h"
#include "core/widgets/CustomButton.h"
#include "engine/text/Text.h"

namespace larkspur
{

// What the message box shares with the consent dialog.
class TextDialog : public Component
{
public:
    void SetContent(std::string_view description);
    virtual void OnClickConfirm() { Object().Destroy(); }

protected:
    void OnCreate() override;

private:
    Cached<GameObject> ccContent{this, "Content"};
    Cached<Text> ccText_Text{this, "Text"};
    Cached<CustomButton> ccconfirm_CustomButton{this, "confirm"};
};

class MessageBox : public TextDialog
{
public:
    // Opens one more box under the root canvas.
    static void Create(std::string_view description);
};

} // namespace larkspur
