/*
 * Fills one store cell from its record. PopulateData copies the record first, because ShowLock and
 * AddPromotionSign read the copy and not the argument.
 */
#include "home/streets/StreetSmallShopView.h"

#include "core/state/StaticData.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(StreetSmallShopView);

void StreetSmallShopView::PopulateData(const StreetShopData& givenData) {
    data = givenData;
    // The selected id is kept as text, hence the conversion.
    selectedStore->SetActive(std::to_string(data.id) == StaticData.shopSelectedId);
    ShowLock();
    if (data.storeType == StoreType::Boy) storeTypePlaceHolder->SetColor(MenColorCell);
    if (data.storeType == StoreType::Lady) storeTypePlaceHolder->SetColor(LadyColorCell);
    AddPromotionSign();
}

void StreetSmallShopView::ShowLock() {
    const bool needsLevel = data.IsLockedBy("level");
    const bool isLocked = needsLevel || data.IsLockedBy("permission");
    locker->SetActive(isLocked);
    button->SetInteractable(!isLocked);
    if (!isLocked) return;
    // The level comes first: a store locked by both "level" and "permission" names the required
    // level and not the quest.
    Translation::SetText(lockerText, needsLevel ? Translate("Street_Shop_Lock_MinLevel", data.minlevel)
                                                : Translate("Street_Shop_Lock_NeedQuest"));
}

void StreetSmallShopView::AddPromotionSign() {
    promotionSign->SetActive(data.hasPromotion);
    // A percentage of 20 reads "- 20 %"; at 0 the label's text is left alone.
    if (data.promotionPercent > 0) txtPromotionLabel->SetText(fmt::format("- {} %", data.promotionPercent));
}

} // namespace velmora
