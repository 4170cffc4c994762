#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "notices/rewards/RewardData.h"
#include "notices/rewards/RewardView.h"

namespace velmora {

/// A popularity bonus that was won.
class RewardViewPopularity : public RewardView {
public:
    void Set(const RewardDataPopularity& bonus);

private:
    PIECE(Image, imgIcon);
    PIECE(Label, txtBonusStatAmount);
};

} // namespace velmora
