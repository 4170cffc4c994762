#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A line of a limited deal that names a pet or clothes.
class LimitedDealItemRewardView : public Component {
public:
    void PopulateItemReward(const std::string& type, const std::string& description);

private:
    PIECE(Label, txtReward);
    PIECE(Image, imgReward);
    PROPERTY(SpritePtr, petIcon, {});
    PROPERTY(SpritePtr, clothesIcon, {});
};

} // namespace velmora
