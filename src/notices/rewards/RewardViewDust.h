#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Box.h"
#include "notices/rewards/RewardData.h"
#include "notices/rewards/RewardView.h"

namespace velmora {

/// Emerald dust, which counts up toward its target. The player's balances are refreshed once, however early it goes.
class RewardViewDust : public RewardView {
public:
    void Set(const RewardDataDust& data);
    void PlayRewardAnimation() override { StartRoutine(ShowProgress()); }

private:
    void OnDetach() override { UpdateResources(); }

    Routine ShowProgress();
    float FillOf(float dust) const;
    void ShowCount(int dust);
    void UpdateResources();

    PIECE(Box, imgProgressCurrent);
    PIECE(Box, imgProgressNew);
    PIECE(Label, txtAmount);
    PROPERTY(float, fillDuration, 1);
    RewardDataDust currentData;
    /// A pattern that was never filled has nothing to refresh.
    bool isResourcesUpdated = true;
};

} // namespace velmora
