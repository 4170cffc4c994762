/*
 * Declares the achievement row, which keeps its own copy of the data beside the animation state of
 * its bar. BindData has to come first, as it supplies the data and the controller;
 * ApplyAchievement can then redraw the row after the data is changed through Data().
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/FillableGraphic.h"
#include "social/achievements/AchievementData.h"
#include "social/achievements/AchievementTapButton.h"
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {

class AchievementController;
class PictureView;

/// A row of the achievements window: the goal, how far she has come, its reward and the button that claims it.
class AchievementView : public Component {
public:
    // Serves both as the upper clamp and as the divisor that turns a percentage into a fill
    // between 0 and 1.
    static constexpr int MaxProgressPercentage = 100;

    void BindData(const AchievementData& data, AchievementController* controller);
    /// Shows the achievement's stage as it now stands.
    void ApplyAchievement();
    void SetClaimButtonEnabled(bool isEnabled);

    const AchievementData& Data() const { return achievementData; }
    // Writing through this reference changes nothing on screen until ApplyAchievement runs.
    AchievementData& Data() { return achievementData; }

    PIECE(Button, btnClaimReward);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowFinished();
    void ShowPercentage();
    void OnTapButton();
    void OnTapOutButton();

    PIECE(PictureView, rawImgHandler);
    PIECE(Label, txtDescription);
    PIECE(Label, txtStagesProgress);
    PIECE(FillableGraphic, imgProgress);
    PIECE(Label, txtProgress);
    PIECE(AchievementTapButton, progressTapButton);
    PIECE(Node, goReward);
    PIECE(Label, txtAmount);
    PIECE(Node, goDollarRewardImg);
    PIECE(Node, goEmeraldRewardImg);
    PIECE(Node, goDiamondsRewardImg);
    PIECE(Node, goFashionPointsRewardImg);
    PIECE(PulseEffect, containerPulseEffect);
    PIECE(Graphic, background);
    PIECE(Node, imgCompletedThumb);
    PIECE(Node, achievementCompletedText);
    PIECE(Node, goCupsContainer);
    PROPERTY(Color, backgroundColor, Color::White());
    PROPERTY(Color, backgroundCompletedColor, Color::White());
    PROPERTY(Color, progressColor, Color::White());
    PROPERTY(Color, progressCompletedColor, Color::White());

    AchievementData achievementData;
    // Unset until BindData, so the claim handler tests it before the call.
    Ref<AchievementController> achievementController;
    // The fill that OnFrame heads for, from 0 to 1; the bar rests once animationValue reaches it.
    float targetValue = 0;
    float startValue = 0;
    float animationValue = 0;
    float timer = 0;
};

} // namespace velmora
