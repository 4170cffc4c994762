/*
 * Shows one lady in a row and signals each filling and each press with the row itself.
 */
#include "ui_kit/search/LadyNameSearchView.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "ui_kit/search/NameWithLevel.h"

namespace velmora {

REGISTER_COMPONENT(LadyNameSearchView);

void LadyNameSearchView::OnCreate() {
    if (auto* button = node->Get<Button>()) button->onClick.ConnectBuiltIn(this, [this] { onPress(this); });
}

void LadyNameSearchView::Set(const LadyNameSearchData& data) {
    // Stored before `OnSetAction` fires, so a listener finds the new lady in `currentData`.
    currentData = data;
    text->SetDirection(Label::Direction::Language);
    text->SetText(NameWithLevel(data.name, data.level));
    OnSetAction(this);
}

} // namespace velmora
