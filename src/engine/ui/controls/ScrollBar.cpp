/*
 * Keeps a value and a handle length, both from 0 to 1, and spans the handle over its track to
 * match.
 */
#include "engine/ui/controls/ScrollBar.h"

namespace velmora {

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::SetValue(float wanted) {
    const float former = value;
    SetValueWithoutNotify(wanted);
    if (value != former) onValueChanged(float{value});
}

void ScrollBar::SetValueWithoutNotify(float wanted) {
    value = Clamp01(wanted);
    ShowValue();
}

void ScrollBar::SetHandleSize(float share) {
    handleSize = Clamp01(share);
    ShowValue();
}

void ScrollBar::ShowValue() {
    const float start = value * (1 - handleSize);
    if (handle) Span(*handle, start, start + handleSize);
}

void ScrollBar::MoveHandleTo(float share) {
    // Inverts `HandleShare`: at size 0.2, a share of 0.5 gives 0.4 / 0.8 = 0.5. A full-length
    // handle cannot move and would divide by zero.
    if (handleSize < 1) SetValue((share - handleSize / 2) / (1 - handleSize));
}

} // namespace velmora
