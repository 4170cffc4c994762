/*
 * Switches a tab between its selected and deselected colours and toggles its separators; a missing
 * icon or name is skipped.
 */
#include "ui_kit/tabs/RankingTab.h"

namespace velmora {

REGISTER_COMPONENT(RankingTab);

void RankingTab::SetSelected(bool isSelected) {
    for (Node* separator : goSeparators) separator->SetActive(!isSelected);
    if (imgTabIcon) imgTabIcon->SetColor(isSelected ? colorIconSelected : colorIconDeselected);
    if (txtTabName) txtTabName->SetColor(isSelected ? colorTextSelected : colorTextDeselected);
}

} // namespace velmora
