// Relays what the primary button does on its object. The playing scenes catch their stray taps with it.
#pragma once

#include "core/Prelude.h"
#include "engine/input/PointerEvents.h"

namespace larkspur
{

class UGUIEvent : public Component, public PressHandler, public DragHandler
{
public:
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;
    // A release with no drag since the press.
    Event<const PointerEvent&> onClick;
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onPointerUp;
    Event<const PointerEvent&, UGUIEvent&> onPointerDownWithSender;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool mIsMoved = false;
};

} // namespace larkspur
