// A choice among texts. A click opens the list, which the dropdown builds itself.
#pragma once

#include "engine/ui/Button.h"

namespace engine
{

class Text;

class Dropdown : public Button
{
public:
    // Raised with the new index when the user, or SetValue, changes it.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return mOptions; }
    // Leaves the caption as it is.
    void SetOptions(std::vector<std::string> options);

    // A change of the index, which is clamped to the options, also shows that option in the caption.
    int Value() const { return mValue; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Text& Caption() const;
    bool IsOpen() const { return static_cast<bool>(mList); }

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Open();
    void Close();
    GameObject& AddRows(GameObject& view, Vec2 rowSize);
    void AddRow(GameObject& rows, int index, Vec2 size);

    std::vector<std::string> mOptions;
    int mValue = 0;
    Handle<Text> mCaption;
    Handle<GameObject> mList;
};

} // namespace engine
