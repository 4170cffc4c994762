#pragma once

#include "notices/thumbs/RewardThumb.h"

namespace velmora {

/// One reward that came out of a gift, a chest or a deal.
class EventGiftOpenedItemThumbView : public RewardThumb {
public:
    /// As the server numbers them here, which is not as in `ChestRewardType`.
    enum class OpenedItemType {
        Clothes = 1,
        Emeralds = 2,
        RandomItem = 3,
        Dollars = 4,
        ApartmentItem = 5,
        PictureSlots = 6,
        AlbumSlots = 7,
        OutfitSlots = 8,
        Appearance = 9,
        Car = 10,
        Background = 11,
        Pet = 12,
        PetClothes = 13,
        BeautyPageantPasses = 16,
        Diamonds = 17,
        Diamond = 19,
        Energy = 23,
        Dollar = 27,
    };

    void PopulateData(const Json& reward);

    static constexpr float kPageantEnergyScale = 0.89f;

private:
    /// Arena energy is orange, the pageant's blue.
    void ShowEnergy(bool isArena);
    void ShowColoredItem(const Json& reward, GameColors::Category defaultPalette);

    PROPERTY(SpritePtr, pageantPassSprite, {});
    PROPERTY(SpritePtr, pictureSlotsSprite, {});
    PROPERTY(SpritePtr, albumSlotsSprite, {});
    PROPERTY(SpritePtr, outfitSlotsSprite, {});
    PROPERTY(SpritePtr, orangeEnergySprite, {});
    PROPERTY(SpritePtr, blueEnergySprite, {});
};

} // namespace velmora
