/*
 * Shows one tab as selected or not; SetSelected touches only this tab, so selecting it leaves its
 * siblings as they were.
 */
#include "ui_kit/tabs/UnderlineTab.h"

namespace velmora {

REGISTER_COMPONENT(UnderlineTab);

void UnderlineTab::SetSelected(bool value) {
    isSelected = value;
    goUnderline->SetActive(isSelected);
    const Color color = isSelected ? colorSelected : colorDeselected;
    if (txtTabName) txtTabName->SetColor(color);
    if (imageTabIcon) imageTabIcon->SetColor(color);
}

int UnderlineTab::Index() const {
    return node->SiblingIndex();
}

} // namespace velmora
