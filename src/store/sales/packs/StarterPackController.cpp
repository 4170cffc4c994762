/*
 * Adds an icon, a title and a promotion's label to the common sale panel.
 */
#include "store/sales/packs/StarterPackController.h"

#include <map>

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(StarterPackController);

void StarterPackController::Populate(const DealData& deal, Action onDealGone) {
    SalePanel::Populate(deal, std::move(onDealGone));

    const std::map<std::string, SpritePtr> icons{{"1", spriteIcon1}, {"2", spriteIcon2}, {"3", spriteIcon3}};
    // An id other than these three leaves the icon and title as they were.
    if (icons.contains(deal.id)) {
        imgStarterPackIcon->SetSprite(icons.at(deal.id));
        Translation::SetTextByTag(txtTitle, "deals_starter_pack_title_" + deal.id);
    }

    const bool hasNoPercentage = deal.promoPercentage == "0";
    // SalePanel has shown "0%" by now, since it hides the badge only for an empty percentage.
    if (hasNoPercentage) goDiscount->SetActive(false);
    goDiscountAmount->SetActive(hasNoPercentage && !deal.promoLabel.empty());
    Translation::SetText(txtDiscountAmount, deal.promoLabel);
}

} // namespace velmora
