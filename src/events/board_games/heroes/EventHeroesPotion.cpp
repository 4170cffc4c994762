/*
 * Shows one potion's increase and price and passes taps to the controller, which reads the price
 * fields to choose the way of paying. At most one of the two prices is above zero.
 */
#include "events/board_games/heroes/EventHeroesPotion.h"

#include "base/Strings.h"
#include "events/board_games/heroes/EventHeroesController.h"

namespace velmora {

REGISTER_COMPONENT(EventHeroesPotion);

void EventHeroesPotion::OnCreate() {
    btnBuyPotion->onClick.Connect(this, [this] {
        if (auto* controller = node->GetInParents<EventHeroesController>()) controller->OnClickBuyPotion(*this);
    });
}

void EventHeroesPotion::PopulateData(int potionIndex, const std::vector<std::string>& values) {
    index = potionIndex;
    dollarsPrice = 0;
    emeraldsPrice = 0;
    dollarIcon->SetActive(false);
    emeraldIcon->SetActive(false);
    diamondIcon->SetActive(false);
    // A short or empty list reads as "0" in the missing places.
    const auto value = [&values](size_t at) { return at < values.size() ? values[at] : std::string("0"); };
    txtIncrease->SetText("+" + value(0) + "%");
    // A dollar price wins: "5", "100", "10" costs 100 dollars, while "5", "0", "10" costs 10
    // emeralds.
    if (value(1) != "0") {
        dollarIcon->SetActive(true);
        txtPrice->SetText(value(1));
        dollarsPrice = ParseInt(value(1)).value_or(0);
    } else {
        emeraldIcon->SetActive(true);
        txtPrice->SetText(value(2));
        emeraldsPrice = ParseInt(value(2)).value_or(0);
    }
}

void EventHeroesPotion::SetBoughtState(bool isBought) {
    objPrice->SetActive(!isBought);
    boughtGlow->SetActive(isBought);
    btnBuyPotion->SetInteractable(!isBought);
}

} // namespace velmora
