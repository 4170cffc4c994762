/*
 * Turns one reward's JSON into a thumbnail, choosing by its "type" what to show. Clothes and
 * similar rewards get a picture, fashion points and a colour; consumables get a picture and an
 * amount; resources and slots get a built-in icon and an amount. What is left gets a picture
 * alone.
 */
#include "store/offers/SpecialOfferRewardItem.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(SpecialOfferRewardItem);

void SpecialOfferRewardItem::PopulateRewardData(const Json& inputData) {
    tooltip = Utilities::TryGetTooltip(inputData);
    const std::string type = inputData.TryGetString("type");
    if (type == "clothes" || type == "apartment_item" || type == "appearance") {
        PopulateCloth(inputData, GameColors::Category::Clothes);
    } else if (type == "petclothes") {
        PopulateCloth(inputData, GameColors::Category::PetsClothes);
    } else if (type == "item") {
        ShowPicture(inputData.TryGetString("thumb"), ThumbTypes::Consumable);
        LoadAmount(inputData);
    } else if (SpritePtr icon = IconOf(type)) {
        ShowIcon(std::move(icon), ThumbTypes::Resource);
        LoadAmount(inputData);
    } else {
        // Just these three kinds use their "thumb" here; an unknown kind passes an empty picture
        // path.
        const bool hasThumb = type == "car" || type == "background" || type == "pet";
        ShowPicture(hasThumb ? inputData.TryGetString("thumb") : "");
    }
}

SpritePtr SpecialOfferRewardItem::IconOf(const std::string& type) const {
    if (type == "dollars") return IconsManager::GetIcon(Resource::Dollars);
    if (type == "emeralds") return IconsManager::GetIcon(Resource::Emeralds);
    if (type == "credits") return IconsManager::GetIcon(Resource::Diamonds);
    if (type == "album_slots") return albumSlotsSprite;
    if (type == "outfit_slots") return outfitSlotsSprite;
    if (type == "picture_slots") return pictureSlotsSprite;
    // Null sends PopulateRewardData on to its last branch, so a new resource needs a line here to
    // get an icon and amount.
    return nullptr;
}

void SpecialOfferRewardItem::PopulateCloth(const Json& reward, GameColors::Category defaultPalette) {
    ShowPicture(reward.TryGetString("thumb"));
    itemThumbView->UpdateFashionPoints(reward.TryGetString("fp"));
    // The reward's own colour wins; without one, the default colour is looked up with the palette
    // of its category.
    reward.Has("color") ? ShowColor(reward["color"]) : ShowColor(reward["default_color"], defaultPalette);
}

void SpecialOfferRewardItem::LoadAmount(const Json& reward) {
    ShowAmount(Utilities::FormatNumbers(reward.TryGetLong("amount"), true));
}

} // namespace velmora
