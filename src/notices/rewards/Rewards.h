#pragma once

#include <string>
#include <vector>

#include "avatar/items/WearBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "notices/rewards/RewardData.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

class RewardView;

/// Celebrates what an action earned, one reward after another: add them, set the texts if any, and `Show`.
class Rewards : public Component {
public:
    /// The one popup, made hidden when there is none. Its node is active for as long as it shows.
    static Ref<Rewards> Instance();

    void AddRewards(const std::vector<RewardDataPopularity>& rewardsPopularity);
    void AddRewards(const std::vector<WearPtr>& ladyWearRewards);
    void AddRewards(const std::vector<RewardDataDust>& rewardsDust);

    // Already translated. An empty text hides its label, and one that is not set has its default.
    void SetTexts(const std::string& title, const std::string& subTitle, const std::string& info);
    void SetTitleText(const std::string& title);
    void SetSubTitleText(const std::string& subTitle);
    void SetInfoText(const std::string& info);

    void Show();
    void Hide();

    static inline Ref<Rewards> instance;
    Signal<> onHidden;
};

} // namespace velmora
