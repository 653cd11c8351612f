/*
 * Fills a text dialog and fits its scroll content to the text's height.
 */
#include "core/dialogs/MessageBox.h"

#include "core/KavoUtils.h"
#include "core/Texts.h"
#include "engine/graphics/Canvas.h"

namespace larkspur
{

namespace
{

constexpr float kContentMargin = 100;

} // namespace

void TextDialog::OnCreate()
{
    LocalizeTexts(Object());
    // OnClickConfirm is virtual, so this one connection also reaches the consent dialog's
    // override.
    ccconfirm_CustomButton().onClick.Add(this, &TextDialog::OnClickConfirm);
}

void TextDialog::SetContent(std::string_view description)
{
    Text& text = ccText_Text();
    text.SetText(description);
    // The height is measured after the text is set: a text 640 high gives a content of 740, at the
    // same width.
    ccContent().SetSize({ccContent().Size().x, text.PreferredHeight() + kContentMargin});
}

void MessageBox::Create(std::string_view description)
{
    GameObject& box = KavoUtils::Instantiate("UI/Prefabs/MessageBox", KavoUtils::RootCanvas().Object());
    box.AddComponent<MessageBox>().SetContent(description);
}

} // namespace larkspur
