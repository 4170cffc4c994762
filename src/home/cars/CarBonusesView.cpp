/*
 * Fills two bonus slots from a car and hides a slot whose amount is below 1.
 */
#include "home/cars/CarBonusesView.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Format.h"

namespace velmora {

REGISTER_COMPONENT(CarBonusesView);

void CarBonusesView::Show(const Car& car) {
    ShowBonus(car.leftBonus, *imgLeftBonus, *txtLeftBonus);
    ShowBonus(car.rightBonus, *imgRightBonus, *txtRightBonus);
}

void CarBonusesView::ShowBonus(const CarBonus& bonus, Image& icon, Label& text) const {
    // The label's parent is what gets hidden, with everything under it; the old icon and text stay
    // set.
    text.node->Parent()->SetActive(bonus.amount > 0);
    if (bonus.amount < 1) return;
    icon.SetSprite(IconsManager::GetIconPopularity(bonus.spriteName));
    text.SetText(Format(showsPlus ? " +{0}%" : "{0}%", bonus.amount));
}

} // namespace velmora
