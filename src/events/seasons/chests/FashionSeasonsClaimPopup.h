#pragma once

#include "events/seasons/chests/FashionSeasonsChestView.h"
#include "events/seasons/chests/FashionSeasonsRewardThumbView.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Opens a claimed chest in the middle of the screen and lets its rewards fly into their places. A tap closes it,
/// except while a mystery item is being uncovered.
class FashionSeasonsClaimPopup : public Component {
public:
    static constexpr float RewardDelay = 0.06f;

    void Show(FashionSeasonsChestView& chest, const Json& rawClaimedRewardsData, const std::string& warning);

    // The steps of the opening, which its animation calls.
    void ManageObjectsAfterShow();
    void ChangeChestTop();
    void StartRewardAnimation();
    void ShowWarningMessage();
    void FadeOutRewards();
    void StartHideAnimation();

    std::vector<FashionSeasonsRewardData> rewardsData;
    std::string warningMessage;
    bool blockHide = false;

private:
    void OnCreate() override;
    void Reset();
    /// Only as many rewards as there are places for.
    int ShownRewards() const;
    int ListedRewards() const;
    Routine RevealMystery(int index);

    PIECE(PopupController, popup);
    PIECE(Animator, popupAnimator);
    PIECE(Node, rectChest);
    PIECE(Node, goExplosion);
    PIECE(Node, goPremiumChest);
    PIECE(Node, goChest);
    PIECES(Image, imgPremiumChest);
    PIECES(Image, imgChest);
    PIECE(Label, txtWarning);
    PIECE(Node, goSecondRow);
    PIECES(FashionSeasonsRewardThumbView, thumbs);
    PIECES(Node, thumbPositions);
    PIECE(Button, btnTapArea);
    PROPERTY(std::string, openSound, "Sounds/Reward");
    PROPERTY(Vec2, ChestMidScreenPosition, Vec2(0, 130));
    PROPERTY(int, RewardsInFirstRow, 3);

    Ref<FashionSeasonsChestView> currentChest;
    std::vector<Ref<BetweenAlpha>> alphaTweens;
    std::vector<Ref<BetweenGlobalPosition>> positionTweens;
};

} // namespace velmora
