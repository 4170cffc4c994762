/*
 * Scales maxWidth by the canvas's share of the reference width, at most 1: 600 at a share of 0.8
 * gives 480.
 */
#include "ui_kit/fitters/MaxWidth.h"

#include "engine/scene/Screen.h"

namespace velmora {

REGISTER_COMPONENT(MaxWidth);

void MaxWidth::UpdateWidth() {
    if (maxWidth < 0) ResetDefaultWidth();
    node->SetWidth(maxWidth * std::min(1.0f, Screen::CanvasSize().x / Screen::kReferenceSize.x));
}

} // namespace velmora
