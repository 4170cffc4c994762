/*
 * Shows a booster in its row and keeps the row's own copy of the data up to date. After a purchase
 * or a use, the count, the button and the time left change at once, without asking for the list
 * again.
 */
#include "store/boosters/PopularityBoosterView.h"

#include "core/pictures/IconsManager.h"
#include "core/state/records/PopularityStat.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(PopularityBoosterView);

void PopularityBoosterView::SetData(const PopularityBooster& booster) {
    constexpr int kHour = 60 * 60;
    data = booster;
    // For a name that maps to Unused, the label and the icon stay as they were.
    if (PopularityStat::StringToType(data.name) != PopularityStat::Type::Unused) {
        Translation::SetTextByTag(txtName, "Hud_Popularity_" + Utilities::MapOldToNewPopularityStatName(data.name));
        imgStat->SetSprite(IconsManager::GetIconPopularity(data.name));
    }
    txtBoosterBoostValue->SetText(fmt::format("+{}{}", data.value, data.isPercentageBoost ? "%" : ""));
    // Whole hours, rounded down: 7200 seconds read as 2, 5400 as 1 and anything under 3600 as 0.
    txtBoosterDuration->SetText(std::to_string(data.secondsLeft / kHour) + Translate("global_time_hours_short"));
    activePeriod->SetSecondsLeft(data.expireTime);

    // Any currency other than dollars and emeralds is shown as diamonds.
    const bool isInDiamonds = data.currency != Resource::Dollars && data.currency != Resource::Emeralds;
    objPriceContainer->Show({isInDiamonds ? Resource::Diamonds : data.currency, data.price});
    objPriceContainer->SetActive(data.isBuyable);
    goDollars->SetActive(data.currency == Resource::Dollars);
    btnBuy->SetActive(data.isBuyable);
    ShowStock();
}

void PopularityBoosterView::IncrementAmount() {
    // One more in stock also lifts an earlier ban on use: from 0 the count becomes 1 and
    // canBeConsumed true.
    data.canBeConsumed = ++data.boosterAmount > 0;
    ShowStock();
}

void PopularityBoosterView::DecrementAmountAndUpdateTimer() {
    --data.boosterAmount;
    // Adds to the time still running: with 600 seconds left, a booster of 3600 gives 4200.
    activePeriod->Extend(data.secondsLeft);
    ShowStock();
}

void PopularityBoosterView::SetConsumeButtonGray(bool canConsume) {
    canConsume ? Utilities::RemoveGrayscale(btnConsume->node) : Utilities::ToGrayscale(btnConsume->node);
    btnConsume->SetInteractable(canConsume);
}

void PopularityBoosterView::ShowStock() {
    txtBoostersOwned->SetText(std::to_string(data.boosterAmount));
    // Both checks are needed, as canBeConsumed stays true when the last booster is used up and
    // only the count then grays the button.
    SetConsumeButtonGray(data.canBeConsumed && data.boosterAmount > 0);
}

} // namespace velmora
