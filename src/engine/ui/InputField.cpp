/*
 * Holds the text as UTF-8 and, while editing, passes each character typed in a frame to Type, then
 * shows the result with a caret behind it. Show derives the label and the placeholder from mValue
 * and mEditing alone, so it has to follow a change of either.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace engine
{
namespace
{

constexpr std::string_view kCaret = "|";

} // namespace

void InputField::SetValue(std::string value)
{
    mValue = std::move(value);
    Show();
}

void InputField::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("value", mValue);
    fields("label", mLabel);
    fields("placeholder", mPlaceholder);
    fields("digitsOnly", mDigitsOnly);
    fields("maxLength", mMaxLength);
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    if (!IsInteractable() || event.button != PointerButton::Left)
        return;
    mEditing = true;
    Show();
}

void InputField::OnEnable()
{
    Show();
}

void InputField::OnUpdate()
{
    if (!mEditing)
        return;
    // Return ends the editing in the middle of the loop, and what was typed after it in the same
    // frame is dropped.
    for (const char32_t character : DecodeUtf8(Input::TypedText()))
        if (mEditing)
            Type(character);
    if (Input::WasPointerPressed() && PressTargetAt(Input::PointerPosition()) != &Object())
        mEditing = false;
    Show();
}

void InputField::OnDisable()
{
    Button::OnDisable();
    // The caret disappears from the label when OnEnable next calls Show.
    mEditing = false;
}

void InputField::Type(char32_t character)
{
    // Decoded so that backspace removes a whole code point, not one byte, and the maximum length
    // counts code points. SetValue applies neither that limit nor the digit filter.
    std::u32string characters = DecodeUtf8(mValue);
    // This also rejects a backspace that finds the text empty and falls through to the last
    // branch.
    const bool isAllowed = mDigitsOnly ? character >= '0' && character <= '9' : character >= ' ';
    if (character == '\n')
        mEditing = false;
    else if (character == '\b' && !characters.empty())
        characters.pop_back();
    else if (isAllowed && std::ssize(characters) < mMaxLength)
        characters += character;
    mValue = EncodeUtf8(characters);
}

void InputField::Show()
{
    if (mLabel)
        mLabel->SetText(mEditing ? mValue + std::string(kCaret) : mValue);
    if (mPlaceholder)
        mPlaceholder->SetActive(mValue.empty() && !mEditing);
}

} // namespace engine
