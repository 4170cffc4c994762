/*
 * Fills the popup for a special offer that was bought or won, wrapping a bought offer's id in the
 * JSON that Fill reads.
 */
#include "store/offers/SpecialOfferBoughtPopup.h"

#include "engine/ui/Label.h"
#include "store/offers/SpecialOfferRewards.h"

namespace velmora {

REGISTER_COMPONENT(SpecialOfferBoughtPopup);

void SpecialOfferBoughtPopup::ShowBought(const std::string& specialOfferId, int type) {
    // Set before Show, because Fill chooses the title by this type and the JSON does not carry it.
    specialOfferType = type;
    Show(Json::Object{{"offer_id", specialOfferId}});
}

void SpecialOfferBoughtPopup::Fill(const Json& data) {
    txtSecondTitle->SetTextTag(specialOfferType == kSpendingGoalOffer ? "specialoffer_informpopup_youwon"
                                                                      : "specialoffer_informpopup_youbought");
    rewards->GetSpecialOfferRewards(data.At("offer_id").Text());
}

} // namespace velmora
