/*
 * Turns one reward record into a thumbnail: the record's numeric type picks a picture, an icon or
 * an item's own view. Clothes, furniture, looks, cars, backgrounds and pets return from the
 * switch, while countable things break out of it to the shared last step that writes the amount.
 * The tooltip is read before the switch, so no early return can skip it.
 */
#include "notices/opened_items/EventGiftOpenedItemThumbView.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(EventGiftOpenedItemThumbView);

void EventGiftOpenedItemThumbView::PopulateData(const Json& reward) {
    using enum OpenedItemType;
    // A tooltip that comes as a record gives its title, for clothes too: its JSON is no text to show.
    tooltip = Utilities::TryGetTooltip(reward);
    switch (static_cast<OpenedItemType>(reward.TryGetInt("type"))) {
        case Clothes:
        case ApartmentItem: return ShowColoredItem(reward, GameColors::Category::Clothes);
        case PetClothes: return ShowColoredItem(reward, GameColors::Category::PetsClothes);
        case Appearance: return ShowItem(reward["item"], ThumbTypes::Appearance);
        case Car:
        case Background:
        case Pet: return ShowPicture(reward.TryGetString("thumb"));

        case RandomItem: ShowPicture(reward["item"].TryGetString("thumb"), ThumbTypes::Consumable); break;
        case Dollars:
        case Dollar: ShowIcon(IconsManager::GetIcon(Resource::Dollars), ThumbTypes::Resource); break;
        case Emeralds: ShowIcon(IconsManager::GetIcon(Resource::Emeralds), ThumbTypes::Resource); break;
        case Diamonds:
        case Diamond: ShowIcon(IconsManager::GetIcon(Resource::Diamonds), ThumbTypes::Resource); break;
        case PictureSlots: ShowIcon(pictureSlotsSprite, ThumbTypes::Item); break;
        case AlbumSlots: ShowIcon(albumSlotsSprite, ThumbTypes::Item); break;
        case OutfitSlots: ShowIcon(outfitSlotsSprite, ThumbTypes::Item); break;
        case BeautyPageantPasses: ShowIcon(pageantPassSprite, ThumbTypes::Consumable); break;
        // Only 1 means arena energy; another number is shown as the pageant's.
        case Energy: ShowEnergy(reward.TryGetInt("energy_type") == 1); break;
        // A number that the enum lacks, such as 14, ends here with an empty picture path and no
        // amount.
        default: return ShowPicture("");
    }
    ShowAmount(reward.TryGetString("amount"));
}

void EventGiftOpenedItemThumbView::ShowEnergy(bool isArena) {
    ShowIcon(isArena ? orangeEnergySprite : blueEnergySprite, ThumbTypes::Consumable);
    // The pageant's bolt shows a little smaller than the arena's.
    const float scale = isArena ? 1 : kPageantEnergyScale;
    // Set for both kinds, so a view that showed pageant energy at 0.89 goes back to 1 for the
    // arena's.
    imgThumb->node->SetScale(scale);
}

void EventGiftOpenedItemThumbView::ShowColoredItem(const Json& reward, GameColors::Category defaultPalette) {
    const Json& item = reward["item"];
    ShowItem(item);
    const Json& chosen = reward.Has("color") ? reward["color"] : item["color"];
    // The reward's own colour wins over the item's. With neither, the item's default colour is
    // looked up in the palette that the caller chose.
    chosen.IsAbsent() ? ShowColor(item["default_color"], defaultPalette) : ShowColor(chosen);
}

} // namespace velmora
