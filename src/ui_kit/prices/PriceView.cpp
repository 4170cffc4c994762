/*
 * Stores the price and draws it; for Resource::None the icon is hidden, but the amount is still
 * written.
 */
#include "ui_kit/prices/PriceView.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(PriceView);

void PriceView::Show(Price value) {
    price = value;
    imgCurrency->SetSprite(IconsManager::GetIcon(price.currency));
    imgCurrency->SetActive(price.currency != Resource::None);
    txtPrice->SetText(Utilities::FormatNumbers(price.amount, rounds));
}

} // namespace velmora
