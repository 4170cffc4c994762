#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// What a spin won, in the middle of the wheel: it grows out of the wheel, then its particles fly to the header.
class DailyWheelReward : public Component {
public:
    /// `sprite` names an icon of "Icons/Icons" without its "_outline"; an empty `additionalSprite` shows one reward.
    void ShowRewards(const std::string& sprite, int amount, const std::string& additionalSprite = {},
                     int additionalAmount = 0);
    void CheckEnable();
    void DisableAll();
    void EnableAll();
    /// At the end of the wheel's scaling: the reward grows and its particles fly.
    void OnInnerCircleScaleFinish();

    bool IsDone = false;

private:
    void OnCreate() override;
    void AddRewardAction(const std::string& sprite, Node* target, int amount);

    PIECE(Node, content);
    PIECE(Image, imgReward);
    PIECE(Label, txtAmount);
    PIECE(Node, additionalReward);
    PIECE(Image, imgAdditionalReward);
    PIECE(Label, txtAdditionalAmount);
    PIECE(BetweenAlpha, alphaTween);
    PIECE(BetweenScale, rewardScaleTween);
    PIECE(BetweenScale, wheelScaleTween);
    std::vector<std::function<void()>> pendingRewardActions;
};

} // namespace velmora
