/*
 * Fills one achievement row from its data and lets the progress bar grow to the stage's
 * percentage. BindData stores the data and controller, zeroes the animation and calls
 * ApplyAchievement, which sets the pieces and targetValue; OnFrame then moves the fill towards
 * that target. Holding the bar swaps the percentage for the raw score until the finger lifts.
 */
#include "social/achievements/AchievementView.h"

#include <algorithm>

#include "engine/ui/layout/Layout.h"
#include "social/achievements/AchievementController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(AchievementView);

void AchievementView::OnCreate() {
    btnClaimReward->onClick.Connect(this, [this] {
        if (achievementController) achievementController->GetAchievementReward(this);
    });
    progressTapButton->onPointerDown.Connect(this, &AchievementView::OnTapButton);
    progressTapButton->onPointerUp.Connect(this, &AchievementView::OnTapOutButton);
}

void AchievementView::BindData(const AchievementData& data, AchievementController* controller) {
    achievementData = data;
    achievementController = controller;
    // Zeroing these restarts the bar, since a row bound again may still hold the last
    // achievement's values.
    startValue = animationValue = timer = 0;
    imgProgress->SetFillAmount(0);
    rawImgHandler->Load(data.thumbUrl);
    ApplyAchievement();
    if (Layout::IsRightToLeft()) Layout::Rebuild(*node);
}

void AchievementView::ApplyAchievement() {
    containerPulseEffect->SetPulsing(false);
    txtDescription->SetText(achievementData.description);
    const bool isFinished = achievementData.IsFinished();
    background->SetColor(isFinished ? backgroundCompletedColor : backgroundColor);
    imgCompletedThumb->SetActive(isFinished);
    achievementCompletedText->SetActive(isFinished);
    if (isFinished) return ShowFinished();

    goCupsContainer->SetActive(true);
    imgProgress->SetColor(progressColor);
    btnClaimReward->node->SetActive(true);
    goReward->SetActive(true);
    const std::string& type = achievementData.currentStageRewardType;
    goDollarRewardImg->SetActive(type == "dollars");
    goEmeraldRewardImg->SetActive(type == "emeralds");
    goFashionPointsRewardImg->SetActive(type == "fashion_points");
    goDiamondsRewardImg->SetActive(type == "credits");
    txtAmount->SetText(achievementData.currentRewardAmount);

    if (!achievementData.IsUnderWay() && !achievementData.IsClaimable()) return;
    txtStagesProgress->SetText(std::to_string(achievementData.currentStage) + "/" + achievementData.totalStagesCount);
    // A percentage of 45 gives 0.45 and 130 is clamped to a full 1; the float cast comes before
    // the division, which would otherwise drop the fraction.
    targetValue =
        float(std::clamp(achievementData.progressPercentage, 0, MaxProgressPercentage)) / MaxProgressPercentage;
    ShowPercentage();
    if (achievementData.IsUnderWay())
        SetClaimButtonEnabled(false);
    else
        containerPulseEffect->SetPulsing(true);
}

void AchievementView::ShowFinished() {
    imgProgress->SetColor(progressCompletedColor);
    imgProgress->SetFillAmount(1);
    // With both values at 1, OnFrame returns at its first test, so a finished row shows a full bar
    // without growing.
    targetValue = animationValue = 1;
    btnClaimReward->node->SetActive(false);
    goCupsContainer->SetActive(false);
    goReward->SetActive(false);
    txtProgress->SetText("");
}

void AchievementView::SetClaimButtonEnabled(bool isEnabled) {
    btnClaimReward->SetInteractable(isEnabled);
}

void AchievementView::ShowPercentage() {
    txtProgress->SetText(std::to_string(achievementData.progressPercentage) + "%");
}

void AchievementView::OnFrame() {
    if (animationValue >= targetValue) return;
    timer += Time::Delta();
    // The growth ends when the timer reaches 1: from 0 to a target of 0.6, a timer of 0.5 gives
    // 0.3, and the clamp stops the fill at the target.
    animationValue = startValue + (targetValue - startValue) * std::clamp(timer, 0.f, 1.f);
    imgProgress->SetFillAmount(animationValue);
}

void AchievementView::OnTapButton() {
    txtProgress->SetText(std::to_string(achievementData.completedScore) + "/" + achievementData.requiredScore);
}

void AchievementView::OnTapOutButton() {
    ShowPercentage();
}

} // namespace velmora
