/*
 * Draws one gift entry according to its type: a currency as an icon with its amount, clothes and
 * furnishings as a coloured item, a wheel reset as a fixed sprite, the rest as a picture.
 * GiftItemInformPopup uses the same CurrencyOf to collect the money, so a type added there is both
 * drawn and paid as currency.
 */
#include "notices/gifts/GiftItemThumbView.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Utilities.h"

namespace velmora {

namespace {

// "color" wins over the first entry of "colors", and "default_color" serves when that list is
// empty. The result refers into the item and must not outlive it.
const Json& ColorOf(const Json& item) {
    if (item.Has("color")) return item["color"];
    return item["colors"].Items().empty() ? item["default_color"] : item["colors"].Items().front();
}

} // namespace

REGISTER_COMPONENT(GiftItemThumbView);

Resource GiftItemThumbView::CurrencyOf(std::string_view type) {
    if (type == "credits" || type == "refund_credits" || type == "refund_extended_search") return Resource::Diamonds;
    if (type == "dollars" || type == "refund_ftv") return Resource::Dollars;
    if (type == "emeralds" || type == "refund_emeralds") return Resource::Emeralds;
    return Resource::None;
}

void GiftItemThumbView::PopulateData(const Json& giftData) {
    tooltip = Utilities::TryGetTooltip(giftData);
    const std::string type = giftData.TryGetString("type");
    if (const Resource currency = CurrencyOf(type); currency != Resource::None) {
        ShowIcon(IconsManager::GetIcon(currency), ThumbTypes::Resource);
        ShowAmount(Utilities::FormatNumbers(giftData.TryGetInt("amount"), true));
    } else if (type == "cloth" || type == "apartment_item" || type == "appearance_item") {
        ShowItem(giftData, type == "appearance_item" ? ThumbTypes::Appearance : ThumbTypes::Item);
        ShowColor(ColorOf(giftData));
    } else if (type == "wheel_reset") {
        ShowIcon(wheelSpinSprite, ThumbTypes::Consumable);
    } else {
        ShowPicture(type == "background" ? giftData.TryGetString("thumb") : "");
    }
}

} // namespace velmora
