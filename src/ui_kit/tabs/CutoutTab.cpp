#include "ui_kit/tabs/CutoutTab.h"

namespace velmora {

REGISTER_COMPONENT(CutoutTab);

void CutoutTab::SetIconSprite(SpritePtr selected, SpritePtr deselected) {
    imgSelected->SetSprite(std::move(selected));
    if (imgDeselected) imgDeselected->SetSprite(std::move(deselected));
}

void CutoutTab::SelectTab(bool isSelected, float duration) {
    Fade(*imgSelected, isSelected, duration);
    if (imgDeselected) Fade(*imgDeselected, !isSelected, duration);
    if (txtTabName) txtTabName->SetColor(isSelected ? selectedColor : deselectedColor);
}

// From where it is, or a tab that is told its state again would flash.
void CutoutTab::Fade(Image& picture, bool isShown, float duration) {
    transitions.FadeGraphic(&picture, picture.Alpha(), isShown ? 1 : 0, duration);
}

} // namespace velmora
