/*
 * Polls instead of listening: each late frame, a focused field loses its focus if the scroll view
 * found among its parents is being dragged.
 */
#include "ui_kit/controls/InputFieldInScrollRect.h"

#include "engine/ui/InputField.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

REGISTER_COMPONENT(InputFieldInScrollRect);

void InputFieldInScrollRect::OnLateFrame() {
    InputField* input = node->Get<InputField>();
    if (!input || !input->IsFocused()) return;
    const ScrollView* scrollRect = node->GetInParents<ScrollView>();
    if (scrollRect && scrollRect->IsDragging()) input->Unfocus();
}

} // namespace velmora
