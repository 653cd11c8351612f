// One line of text that the user types. A click starts the editing; Return or a click elsewhere ends it.
#pragma once

#include "engine/ui/Button.h"

namespace engine
{

class Text;

class InputField : public Button
{
public:
    const std::string& Value() const { return mValue; }
    void SetValue(std::string value);
    bool IsEditing() const { return mEditing; }

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Type(char32_t character);
    void Show();

    std::string mValue;
    Handle<Text> mLabel;
    Handle<GameObject> mPlaceholder;
    bool mDigitsOnly = false;
    int mMaxLength = 64; // characters
    bool mEditing = false;
};

} // namespace engine
