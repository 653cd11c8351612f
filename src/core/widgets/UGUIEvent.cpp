/*
 * Passes pointer callbacks on as events, for the left button alone. mIsMoved ties them together: a
 * press clears it, the start of a drag sets it, and a release raises onClick only while it is
 * still clear.
 */
#include "core/widgets/UGUIEvent.h"

namespace larkspur
{

namespace
{

bool IsPrimary(const PointerEvent& event)
{
    return event.button == PointerButton::Left;
}

} // namespace

void UGUIEvent::OnPointerDown(const PointerEvent& event)
{
    if (!IsPrimary(event))
        return;
    mIsMoved = false;
    onPointerDown(event);
    onPointerDownWithSender(event, *this);
}

void UGUIEvent::OnPointerUp(const PointerEvent& event)
{
    if (!IsPrimary(event))
        return;
    onPointerUp(event);
    // onPointerUp has already fired, so its listeners hear of the release before the click.
    if (!mIsMoved)
        onClick(event);
}

void UGUIEvent::OnBeginDrag(const PointerEvent& event)
{
    if (!IsPrimary(event))
        return;
    mIsMoved = true;
    onBeginDrag(event);
}

void UGUIEvent::OnDrag(const PointerEvent& event)
{
    if (IsPrimary(event))
        onDrag(event);
}

void UGUIEvent::OnEndDrag(const PointerEvent& event)
{
    if (IsPrimary(event))
        onEndDrag(event);
}

} // namespace larkspur
