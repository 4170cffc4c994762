/*
 * Splits a price into emeralds and diamonds for the save button, and swaps its check mark for the
 * bill.
 */
#include "avatar/browsing/SaveDiscardBar.h"

namespace velmora {

REGISTER_COMPONENT(SaveDiscardBar);

void SaveDiscardBar::ShowBill(const Price& price) {
    const int diamonds = price.currency == Resource::Diamonds ? price.amount : price.DiamondsForEmeralds();
    // If diamonds stand in for 30 of 100 emeralds, this shows 70 and 30; a price in diamonds shows
    // 0 emeralds.
    txtEmeraldPrice->SetText(std::to_string(price.amount - diamonds));
    diamondsPrice->SetText(std::to_string(diamonds));
    ToggleBill(true);
}

void SaveDiscardBar::ToggleBill(bool show) {
    imgSaveBackground->SetActive(show);
    unlockedIcon->SetActive(show);
    checkIcon->SetActive(!show);
}

} // namespace velmora
