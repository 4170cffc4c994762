/*
 * Switches a category tab between its selected and deselected look by colouring the name and
 * showing one of two images. Each piece is optional, so a tab without one skips that step.
 */
#include "social/achievements/AchievementsTab.h"

namespace velmora {

REGISTER_COMPONENT(AchievementsTab);

void AchievementsTab::SelectTab(bool isSelected) {
    if (txtTabName) txtTabName->SetColor(isSelected ? selectedColor : deselectedColor);
    if (imgSelected) imgSelected->node->SetActive(isSelected);
    if (imgDeselected) imgDeselected->node->SetActive(!isSelected);
}

void AchievementsTab::SetIconSprite(SpritePtr selected, SpritePtr deselected) {
    if (imgSelected) imgSelected->SetSprite(std::move(selected));
    if (imgDeselected) imgDeselected->SetSprite(std::move(deselected));
}

} // namespace velmora
