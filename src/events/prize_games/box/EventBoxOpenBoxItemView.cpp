/*
 * Shows what the box gave in one reused thumb. Each reward starts from Reset; its type then picks
 * the picture, the palette and the amount, and for some types an animation flies out from the
 * thumb. Tooltip and rawData are filled only for the types that have them, and EventBoxController
 * reads them to answer a tap.
 */
#include "events/prize_games/box/EventBoxOpenBoxItemView.h"

#include "base/Strings.h"
#include "core/pictures/IconsManager.h"
#include "core/state/ServerData.h"
#include "core/text/Utilities.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxOpenBoxItemView);

// Clears what an earlier reward may have left, since each branch of PopulateRewardData sets only
// what its own type needs. Without it, a pet drawn after an item with an amount of 5 would still
// show the 5.
void EventBoxOpenBoxItemView::Reset() {
    tooltip.clear();
    rawData = {};
    ShowPicture("");
    ShowAmount("");
    itemThumbView->ToggleColorCorner(false);
    itemThumbView->ToggleFashionPoints(false);
}

void EventBoxOpenBoxItemView::PopulateRewardData(const Json& reward) {
    Reset();
    const std::string type = reward.TryGetString("type");
    const std::string amount = reward.TryGetString("amount");
    const auto flyFrom = [this] { return node->WorldPosition(); };
    const std::string assets = ServerData.assets_url;
    // A type that matches no branch leaves the thumb as Reset made it, without picture or amount.
    if (type == "clothes" || type == "apartment_item") {
        ShowColoredItem(reward, ThumbTypes::Item, GameColors::Category::Clothes, false);
    } else if (type == "appearance") {
        ShowColoredItem(reward, ThumbTypes::Appearance, GameColors::Category::Clothes, false);
    } else if (type == "petclothes") {
        ShowColoredItem(reward, ThumbTypes::Item, GameColors::Category::PetsClothes, true);
    } else if (type == "item") {
        ShowPicture(reward.TryGetString("thumb"), ThumbTypes::Consumable);
        tooltip = Utilities::TryGetTooltip(reward);
        ShowAmount(amount);
    } else if (type == "dollars" || type == "emeralds") {
        const Resource resource = type == "dollars" ? Resource::Dollars : Resource::Emeralds;
        ShowIcon(IconsManager::GetIcon(resource), ThumbTypes::Resource);
        ShowAmount(amount);
        // The label shows the amount's text as it came, while the animation needs a number and
        // gets 0 when the text does not parse.
        RewardAnimations::Instance->IncreaseResourceAnimation(resource, flyFrom(), ParseInt(amount).value_or(0));
    } else if (type == "picture_slots" || type == "album_slots" || type == "outfit_slots") {
        ShowIcon(type == "picture_slots" ? pictureSlotsSprite
                 : type == "album_slots" ? albumSlotsSprite
                                         : outfitSlotsSprite,
                 ThumbTypes::Item);
        ShowAmount(amount);
    } else if (type == "pet") {
        ShowPicture(assets + "img/thumbs/pet/body-" + reward.TryGetString("id") + ".png");
    } else if (type == "car") {
        ShowPicture(assets + "img/thumbs/car/car-" + reward.TryGetString("id") + ".png");
    } else if (type == "background") {
        ShowPicture(assets + "img/thumbs/backgrounds/" + reward.TryGetString("id") + ".png");
    }
}

void EventBoxOpenBoxItemView::ShowColoredItem(const Json& reward, ThumbTypes kind, GameColors::Category palette,
                                              bool isPet) {
    ShowItem(reward, kind);
    // Pets' clothes leave rawData absent, so a tap on them opens no preview.
    if (!isPet) rawData = reward;
    // A pet's own colour reads in the clothes' palette, and only its default in the pets' clothes'.
    if (reward.Has("color")) {
        ShowColor(reward["color"], GameColors::Category::Clothes);
    } else {
        ShowColor(reward["default_color"], palette);
    }
    FlyPopularity(reward);
}

void EventBoxOpenBoxItemView::FlyPopularity(const Json& reward) const {
    const int points = ParseInt(reward.TryGetString("fashion_points")).value_or(0);
    if (points > 0)
        RewardAnimations::Instance->IncreasePopularityAnimation(node->WorldPosition(), points, LerpType::Lerp);
}

void EventBoxOpenBoxItemView::ShowEventCurrency(const SpritePtr& picture) {
    // Also drops the last reward's tooltip and rawData, so that a tap on the currency does not
    // preview an item from before.
    Reset();
    ShowIcon(picture, ThumbTypes::Resource);
}

} // namespace velmora
