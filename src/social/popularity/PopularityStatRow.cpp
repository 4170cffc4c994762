/*
 * Runs one expandable row of the popularity panel. PopulateStat writes a stat's amounts into
 * whichever labels and buttons this row has, then brings the arrows, the warning and the dots up
 * to date. Clicks on the row and on its two buy buttons go to the Popularity window that
 * PopulateStat stored, so before that call they do nothing. Toggle resizes the row while a
 * coroutine fades its amounts in or out one after another, and the warning's resize uses the same
 * tween.
 */
#include "social/popularity/PopularityStatRow.h"

#include "core/state/PlayerData.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "social/popularity/Popularity.h"

namespace velmora {
namespace {

// Seconds to wait after a fade has started, before the next one. Six fades at 0.04 spread an
// opening over about a quarter of a second.
constexpr double kExpandGap = 0.04;
constexpr double kCollapseGap = 0.015;

// The optional labels may be absent from a row, and their number is then skipped.
void ShowNumber(Label* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

} // namespace

REGISTER_COMPONENT(PopularityStatRow);

void PopularityStatRow::OnCreate() {
    rectExpandButton->onClick.Connect(this, &PopularityStatRow::OnExpandClick);
    if (btnMoneyBuy) btnMoneyBuy->onClick.Connect(this, &PopularityStatRow::OnTrainWithDollarsClick);
    if (btnPopularityBuy) btnPopularityBuy->onClick.Connect(this, &PopularityStatRow::OnTrainWithPointsClick);
    if (trainPetsButton) trainPetsButton->onClick.Connect(this, &PopularityStatRow::OnTrainPetsClicked);
    // Remembers the tween's own duration, because UpdateIndicators overwrites it with the shorter
    // warning resize and Toggle has to put it back.
    toggleSeconds = tweenSize->Duration;
    node->SetHeight(heightCollapsed);
}

// Filling

void PopularityStatRow::PopulateStat(PopularityStat::Type type, Popularity* mainWindow, bool showWarning) {
    // Set before anything else: IsLoyalty and the notification lookup below both read it.
    statType = type;
    popularityWindow = mainWindow;
    const PopularityStat& stat = PlayerData.stats[type];
    txtStatValue->SetText(std::to_string(stat.total));
    if (IsLoyalty()) {
        ShowNumber(trainingValue, stat.directAmount);
        if (trainPetsButton) trainPetsButton->SetInteractable(PlayerData.hasPet);
    } else {
        ShowNumber(practiceWithPopularityValue, stat.fashionAmount);
        ShowNumber(practiceWithMoneyValue, stat.directAmount);
        if (btnMoneyBuy) btnMoneyBuy->Show({Resource::Dollars, stat.priceDollars});
        if (btnPopularityBuy) btnPopularityBuy->Show({Resource::FashionPoints, stat.priceFp});
        ShowNumber(boyValue, stat.boyfriendAmount);
        // Filling the row anew also ends the busy state that SetDollarsBusy or SetPointsBusy
        // began.
        EnableTrainButtons();
    }
    ShowNumber(clubValue, stat.guildAmount);
    ShowNumber(vipValue, stat.vipAmount);
    UpdateIndicators(stat, showWarning);
    UpdateNotificationDots();
}

// A collapsed row just remembers the warning, and TargetHeight counts it in at the next Toggle. An
// expanded row resizes at once when the warning changes, by default from 575 to 672 as it appears.
void PopularityStatRow::UpdateIndicators(const PopularityStat& stat, bool showWarning) {
    goArrowIndicatorGreen->SetActive(stat.flag > 0);
    goArrowIndicatorRed->SetActive(stat.flag < 0);
    goWarningText->SetActive(showWarning);
    const bool wasShown = isWarningShown;
    // Stored before TargetHeight is called, which reads it, and after the old value was taken for
    // the comparison.
    isWarningShown = showWarning;
    if (!isExpanded || wasShown == showWarning) return;
    // Starts from the present height, so a row caught in the middle of a resize does not jump.
    tweenSize->From = node->SizeDelta();
    tweenSize->To = {node->SizeDelta().x, TargetHeight()};
    tweenSize->Duration = warningResizeSeconds;
    tweenSize->Replay(true, 0);
}

void PopularityStatRow::UpdateNotificationDots() {
    const PopularityNotifications::Training* training = Popularity::GetStatNotificationsData(statType);
    // Without data for this stat the dots stay as they were.
    if (!training) return;
    const auto& [canTrainWithPoints, canTrainWithDollars] = *training;
    goPlusNotificationDot->SetActive(canTrainWithPoints || canTrainWithDollars);
    if (IsLoyalty()) return;
    if (goTrainWithPointsNotifDot) goTrainWithPointsNotifDot->SetActive(canTrainWithPoints);
    if (goTrainWithDollarsNotifDot) goTrainWithDollarsNotifDot->SetActive(canTrainWithDollars);
}

void PopularityStatRow::AnimateIn(bool slides) {
    rowAlpha->Replay(true, 0);
    if (slides && rowSlide) rowSlide->Replay(true, 0);
}

// Expanding

void PopularityStatRow::OnExpandClick() {
    if (popularityWindow) popularityWindow->OnStatClick(this);
}

void PopularityStatRow::Toggle(bool expand) {
    // An Expand or Collapse that is still waiting must end here. Otherwise an old Collapse would
    // hide the details of a row that has just been opened again.
    toggling.Stop();
    GUIManager::instance->SetPerformance(Performance::High, 1);
    isExpanded = expand;
    txtExpandButtonSign->SetText(expand ? "-" : "+");
    // Both directions use the same ends, collapsed to full. Collapsing plays the tween backwards,
    // so these two are not swapped for it.
    tweenSize->From = {node->SizeDelta().x, heightCollapsed};
    tweenSize->To = {node->SizeDelta().x, TargetHeight()};
    tweenSize->Duration = toggleSeconds;
    if (expand) {
        tweenSize->PlayForward();
        toggling = StartRoutine(Expand());
    } else {
        tweenSize->PlayReverse();
        toggling = StartRoutine(Collapse());
    }
}

// A missing fade counts as not started, so callers wait just for fades that really play. One
// stopped halfway is at neither end and plays on from there.
bool PopularityStatRow::Fade(BetweenAlpha* fade, bool in) {
    if (!fade || fade->Factor == (in ? 1.0f : 0.0f)) return false;
    fade->Play(in);
    return true;
}

Routine PopularityStatRow::Expand() {
    detailsParent->SetActive(true);
    practiceAlpha->SetActive(true);
    // The first place depends on the stat. Null entries are passed over without a wait, so a row
    // with fewer amounts opens without pauses for the others.
    BetweenAlpha* const fades[] = {IsLoyalty() ? trainingValueAlpha.Get() : practiceWithPopularityValueAlpha.Get(),
                                   practiceWithMoneyValueAlpha.Get(),
                                   boyValueAlpha.Get(),
                                   clubValueAlpha.Get(),
                                   vipValueAlpha.Get(),
                                   practiceAlpha.Get()};
    for (BetweenAlpha* fade : fades) {
        if (Fade(fade, true)) co_await Seconds(kExpandGap);
    }
}

// Fades the training part at once and the amounts from the bottom up, then hides the details as
// the last step.
Routine PopularityStatRow::Collapse() {
    Fade(practiceAlpha.Get(), false);
    for (BetweenAlpha* fade : {vipValueAlpha.Get(), clubValueAlpha.Get()}) {
        if (Fade(fade, false)) co_await Seconds(kCollapseGap);
    }
    if (IsLoyalty()) {
        if (Fade(trainingValueAlpha.Get(), false)) {
            co_await Seconds(kCollapseGap);
            // Waits out the whole fade, so that the value is not cut off when its parent is hidden
            // below.
            co_await Seconds(trainingValueAlpha->Duration);
        }
    } else {
        if (Fade(practiceWithMoneyValueAlpha.Get(), false)) co_await Seconds(kCollapseGap);
        if (Fade(practiceWithPopularityValueAlpha.Get(), false)) {
            co_await Seconds(kCollapseGap);
            co_await Seconds(practiceWithPopularityValueAlpha->Duration);
        }
        if (Fade(boyValueAlpha.Get(), false)) co_await Seconds(kCollapseGap);
    }
    detailsParent->SetActive(false);
    practiceAlpha->SetActive(false);
}

// Training

void PopularityStatRow::OnTrainWithDollarsClick() {
    if (popularityWindow) popularityWindow->TrainWithDollars(*this);
}

void PopularityStatRow::OnTrainWithPointsClick() {
    if (popularityWindow) popularityWindow->TrainWithFashionPoints(*this);
}

void PopularityStatRow::OnTrainPetsClicked() {
    // Set before the scene change, so that it already stands when the next scene starts.
    StaticData.isTransitionToPetTraining = true;
    GUIManager::instance->TransitionToNextScene("Home");
}

void PopularityStatRow::EnableTrainButtons() {
    if (btnMoneyBuy) btnMoneyBuy->SetInteractable(true);
    if (btnPopularityBuy) btnPopularityBuy->SetInteractable(true);
    if (moneyBuyLoadingCircle) moneyBuyLoadingCircle->SetActive(false);
    if (popularityBuyLoadingCircle) popularityBuyLoadingCircle->SetActive(false);
}

// Blocks the dollars button alone; the points button stays usable. EnableTrainButtons undoes both.
void PopularityStatRow::SetDollarsBusy() {
    if (btnMoneyBuy) btnMoneyBuy->SetInteractable(false);
    if (moneyBuyLoadingCircle) moneyBuyLoadingCircle->SetActive(true);
}

void PopularityStatRow::SetPointsBusy() {
    if (btnPopularityBuy) btnPopularityBuy->SetInteractable(false);
    if (popularityBuyLoadingCircle) popularityBuyLoadingCircle->SetActive(true);
}

void PopularityStatRow::PlayInsufficientEffect(bool forPoints) {
    InvalidActionEffect* effect = forPoints ? insufficientFashionPoints.Get() : insufficientDollars.Get();
    if (effect) effect->Play();
}

} // namespace velmora
