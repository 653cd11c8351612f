/*
 * A click builds the whole list anew from the option texts, and closing destroys it again, so
 * nothing is kept in step while the list is shut. The objects nest as blocker, view, rows and
 * single row, and mList holds the outermost one, whose destruction takes the rest along. A chosen
 * row goes through SetValue, which updates the caption and then raises the event. Rows know their
 * option only by index, so the options must not change under an open list.
 */
#include "engine/ui/Dropdown.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr int kListOrder = 30'000;
constexpr float kMostRowsShown = 8.5f; // half a row shows that there are more
constexpr float kLowestRow = 44;
constexpr float kNarrowestList = 240;
constexpr float kRowFontShare = 0.55f;
constexpr Color kRowColors[] = {{0.92f, 0.9f, 1}, {0.87f, 0.84f, 0.98f}};
constexpr Color kChosenRowColor{0.75f, 0.9f, 0.86f};
constexpr Color kRowTextColor{0.25f, 0.2f, 0.3f};

GameObject& AddChild(GameObject& parent, std::string name, Vec2 size)
{
    GameObject& child = GameObject::Create(std::move(name), &parent);
    child.SetSize(size);
    return child;
}

// Below the anchor, or above it when it is in the lower half; in any case inside the area.
Vec2 PlaceBeside(const Rect& anchor, Vec2 size, const Rect& area)
{
    // Local y grows upwards. With an area from -540 to 540, an anchor from 270 to 330 and a list
    // 200 high, the list's centre goes to 270 - 100 = 170.
    const bool below = anchor.Center().y > area.Center().y;
    const Vec2 wanted(anchor.Center().x, below ? anchor.min.y - size.y / 2 : anchor.max.y + size.y / 2);
    // The outer max wins when the list is larger than the area: its left and bottom edges stay
    // inside and the rest sticks out. std::clamp would not allow such crossed bounds.
    return {std::max(area.min.x + size.x / 2, std::min(wanted.x, area.max.x - size.x / 2)),
            std::max(area.min.y + size.y / 2, std::min(wanted.y, area.max.y - size.y / 2))};
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The open rows carry indices into the old options.
    Close();
    mOptions = std::move(options);
    // This falls back to the first option without raising onValueChanged.
    if (mValue >= std::ssize(mOptions))
        mValue = 0;
}

void Dropdown::SetValue(int index)
{
    const int before = mValue;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and the last one chosen, SetValue(7) ends at 2
    // again and raises nothing.
    if (mValue != before)
        onValueChanged(mValue);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // Without options the upper bound below would be -1, which std::clamp does not allow.
    if (mOptions.empty())
        return;
    index = std::clamp(index, 0, static_cast<int>(mOptions.size()) - 1);
    if (std::exchange(mValue, index) != index && mCaption)
        mCaption->SetText(mOptions[mValue]);
}

Text& Dropdown::Caption() const
{
    return *mCaption;
}

void Dropdown::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("caption", mCaption);
    fields("options", mOptions);
    fields("value", mValue);
}

// Replaces the button's own handling without calling it, so a click here does not raise onClick.
void Dropdown::OnPointerClick(const PointerEvent& event)
{
    if (IsInteractable() && event.button == PointerButton::Left && !mOptions.empty())
        Open();
}

void Dropdown::OnDisable()
{
    Button::OnDisable();
    // The list hangs under the root canvas, not under this object, so it would otherwise stay on
    // the screen.
    Close();
}

void Dropdown::Open()
{
    Close();
    GameObject& root = Canvas::RootOf(Object())->Object();

    // It covers the screen, so that a click anywhere else closes the list.
    GameObject& blocker = AddChild(root, "DropdownBlocker", root.Size());
    blocker.SetLocalPosition(Vec3(root.LocalRect().Center(), 0));
    blocker.AddComponent<Canvas>().SetSortingOrder(kListOrder);
    blocker.AddComponent<Button>().onClick.Add(this, &Dropdown::Close);
    mList = blocker;

    const Rect onScreen = ScreenBounds(Object());
    // The view is placed in the blocker's coordinates, so the dropdown's bounds are taken there by
    // way of the screen.
    const Rect anchor{ScreenToLocal(blocker, onScreen.min), ScreenToLocal(blocker, onScreen.max)};
    // A dropdown of 180 x 30 gets rows of 240 x 44; one of 300 x 60 keeps its own size.
    const Vec2 rowSize(std::max(anchor.Size().x, kNarrowestList), std::max(anchor.Size().y, kLowestRow));
    const float rowsShown = std::min(static_cast<float>(mOptions.size()), kMostRowsShown);

    GameObject& view = AddChild(blocker, "DropdownList", {rowSize.x, rowSize.y * rowsShown});
    view.SetLocalPosition(Vec3(PlaceBeside(anchor, view.Size(), blocker.LocalRect()), 0));
    view.AddComponent<Mask>();
    // AddRows reads the view's height to choose the scroll position, so the view must have its
    // size by now.
    view.AddComponent<ScrollRect>().SetContent(AddRows(view, rowSize));
}

void Dropdown::Close()
{
    // The handle is emptied first, so IsOpen is already false during the destruction and a second
    // Close does nothing.
    if (const Handle<GameObject> list = std::exchange(mList, {}))
        list->Destroy();
}

GameObject& Dropdown::AddRows(GameObject& view, Vec2 rowSize)
{
    const int count = static_cast<int>(mOptions.size());
    GameObject& rows = AddChild(view, "Rows", {rowSize.x, rowSize.y * static_cast<float>(count)});
    // With the pivot at the top, rows lie at negative y, and the scrolling measures from the first
    // row.
    rows.SetPivot({0.5f, 1});
    // Brings the chosen row to the top of the view, as far as the end of the list allows. With 20
    // rows of 44 in a view of 374, index 3 scrolls by 132, but index 18 by 506 instead of 792.
    const float scrolled = std::min(rowSize.y * static_cast<float>(mValue), rows.Size().y - view.Size().y);
    rows.SetLocalPosition(0, view.Size().y / 2 + scrolled);
    for (int index = 0; index < count; ++index)
        AddRow(rows, index, rowSize);
    return rows;
}

void Dropdown::AddRow(GameObject& rows, int index, Vec2 size)
{
    GameObject& row = AddChild(rows, mOptions[index], size);
    row.SetLocalPosition(0, -size.y * (static_cast<float>(index) + 0.5f));
    auto& background = row.AddComponent<Image>();
    background.SetSolid(true);
    background.SetColor(index == mValue ? kChosenRowColor : kRowColors[index % 2]);
    // Closing comes first, so listeners to onValueChanged find the list shut and may change the
    // options.
    row.AddComponent<Button>().onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });

    auto& label = AddChild(row, "Label", size).AddComponent<Text>();
    label.SetStyle({.fontSize = size.y * kRowFontShare, .wrap = false, .shrink = true, .markup = false});
    label.SetColor(kRowTextColor);
    label.SetText(mOptions[index]);
}

} // namespace engine
