#pragma once

#include "notices/thumbs/RewardThumb.h"

namespace velmora {

/// What the last opening of the box gave, on "Prefabs/InformPopups/Parts/RewardThumb".
class EventBoxOpenBoxItemView : public RewardThumb {
public:
    void PopulateRewardData(const Json& reward);
    /// Only the picture of the event's currency, for an opening that gave more of it to find.
    void ShowEventCurrency(const SpritePtr& picture);
    /// The item that a tap previews, for those that have one.
    Json rawData;

private:
    void Reset();
    void ShowColoredItem(const Json& reward, ThumbTypes kind, GameColors::Category palette, bool isPet);
    void FlyPopularity(const Json& reward) const;

    PROPERTY(SpritePtr, pictureSlotsSprite, {});
    PROPERTY(SpritePtr, albumSlotsSprite, {});
    PROPERTY(SpritePtr, outfitSlotsSprite, {});
};

} // namespace velmora
