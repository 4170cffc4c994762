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
class RewardViewDust;
class RewardViewItem;
class RewardViewPopularity;

/// Celebrates what an action earned, one reward after another: add them, set the texts if any, and `Show`.
class Rewards : public Component {
public:
    /// The one popup, made hidden when there is none. Its node is active for as long as it shows.
    static Ref<Rewards> Instance();

    void AddRewards(const std::vector<RewardDataPopularity>& rewardsPopularity);
    void AddRewards(const std::vector<WearPtr>& ladyWearRewards);
    void AddRewards(const std::vector<RewardDataDust>& rewardsDust);

    // Already translated. They hold for one showing; without one, a title or subtitle has its default.
    void SetTexts(const std::string& title, const std::string& subTitle, const std::string& info);
    void SetTitleText(const std::string& title);
    void SetSubTitleText(const std::string& subTitle);
    void SetInfoText(const std::string& info);

    void Show();
    void Hide();

    static inline Ref<Rewards> instance;
    Signal<> onHidden;

    PIECE(Button, btnOk);

private:
    void OnCreate() override;

    template <class View, class Record>
    void AddViews(const Ref<View>& pattern, const std::vector<Record>& records);
    void SizeSlots();
    Routine Appear();
    Routine PresentRewards();
    Routine FadeOut();
    void FinishHide();

    PIECE(Group, cgPanel);
    PIECE(Group, cgGlowRays);
    PIECE(Label, txtTitle);
    PIECE(Label, txtSubTitle);
    PIECE(Label, txtInfo);
    /// The title, the subtitle and the button, which come in one after another.
    PIECES(Node, panelElement);
    PIECE(Node, trFlowLayoutContainer);
    PIECE(Node, rewardPlaceholderTemplate);
    PIECE(RewardViewPopularity, rewardPopularityTemplate);
    PIECE(RewardViewItem, rewardItemTemplate);
    PIECE(RewardViewDust, rewardDustTemplate);
    PROPERTY(std::string, soundPanelAppear, "Sounds/PanelAppear");
    PROPERTY(std::string, soundRewardAppear, "Sounds/Reward");
    PROPERTY(float, singleSlotSize, 400);
    PROPERTY(float, singleScale, 1);
    PROPERTY(float, crowdedScale, 0.9f);

    std::vector<Ref<RewardView>> currentRewards;
    Transitions transitions;
    RoutineHandle hiding;
    bool isTitleSet = false;
    bool isSubTitleSet = false;
    bool isInfoSet = false;
};

} // namespace velmora
