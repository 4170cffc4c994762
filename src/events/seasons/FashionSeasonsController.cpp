/*
 * Opens the season panel on one of its two tabs, decides when each tab loads its content, and
 * keeps the badges current. Both ways of opening go through OnClickSelectTab before the panel is
 * shown. A tab's first visit sends its request, and once it has loaded, later visits just replay
 * the chests' animations. The tab views send their requests with the guard held here, so a pending
 * request of one also blocks switching to the other.
 */
#include "events/seasons/FashionSeasonsController.h"

#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"
#include "events/seasons/DailyTasksView.h"
#include "events/seasons/SeasonChestsView.h"
#include "events/seasons/chests/FashionSeasonsClaimPopup.h"
#include "events/seasons/chests/FashionSeasonsRewardThumbView.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(FashionSeasonsController);

void FashionSeasonsController::OnCreate() {
    // A second panel removes itself before it connects anything. The check in OnDestroy then keeps
    // its end from clearing the first one's registration.
    if (instance) {
        node->Destroy();
        return;
    }
    instance = this;
    // A tab's place in selectTabs is the number it selects, so their order must match
    // DailyTasksTab (0) and SeasonTab (1).
    for (int index = 0; index < std::ssize(selectTabs); ++index)
        if (auto* tab = selectTabs[index]->node->Get<Button>())
            tab->onClick.Connect(this, [this, index] { OnClickSelectTab(index); });
}

void FashionSeasonsController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FashionSeasonsController::Receive(const FashionSeasonsRequest& request) {
    request.atDailyTasks ? OpenDailyTasks() : OpenFashionSeasons();
}

void FashionSeasonsController::OpenDailyTasks() {
    // While a request is pending this selection is ignored, and the panel opens on the tab it had
    // before.
    OnClickSelectTab(DailyTasksTab);
    Open();
    MakeSeasonRowsAhead();
}

void FashionSeasonsController::OpenFashionSeasons() {
    if (!PlayerData.hasActiveFashionSeason) return;
    seasonView->FitPremiumColumn();
    OnClickSelectTab(SeasonTab);
    Open();
    MakeSeasonRowsAhead();
}

/// The season's ladder is the largest thing that the panel shows: made as its answer comes, it made that frame one of
/// the slowest of all.
void FashionSeasonsController::MakeSeasonRowsAhead() {
    // Opening the panel again while the rows are still being made must not start a second making
    // beside the first.
    if (PlayerData.hasActiveFashionSeason && !seasonRowsMaking.IsRunning())
        seasonRowsMaking = StartRoutine(seasonView->MakeRowsAhead());
}

void FashionSeasonsController::OnClickSelectTab(int selectedTab) {
    // currentlySelectedTab starts at -1, so the first selection of either tab gets past this
    // comparison.
    if (IsWaitingRequest() || selectedTab == currentlySelectedTab) return;
    // This is refused before anything is hidden, so the tab on view stays in place.
    if (selectedTab == SeasonTab && !PlayerData.hasActiveFashionSeason) return;
    UpdateTabBadges();
    tasksView->SetActive(false);
    seasonView->SetActive(false);
    currentlySelectedTab = selectedTab;
    for (int index = 0; index < std::ssize(selectTabs); ++index) selectTabs[index]->SelectTab(index == selectedTab);
    if (selectedTab < std::ssize(selectTabs)) selection->MoveTabSelection(selectTabs[selectedTab]->node);

    if (selectedTab == DailyTasksTab) {
        tasksView->SetActive(true);
        if (!tasksView->isTasksViewLoaded) return tasksView->PopulateTasksView();
        tasksView->RestartDailyChestsAnimations();
        return;
    }
    seasonView->SetActive(true);
    if (!seasonView->isSeasonViewLoaded) {
        seasonView->RequestSeason();
        // The season counts as opened once its tab is first shown, without waiting for the answer.
        // The badges were drawn above with the old value, so they are drawn again here.
        if (!PlayerData.hasOpenedCurrentSeason) {
            PlayerData.hasOpenedCurrentSeason = true;
            Ports::onHomeNotificationsChanged();
            UpdateTabBadges();
        }
        return;
    }
    seasonView->RestartSeasonChestsAnimations();
}

void FashionSeasonsController::UpdateTabBadges() {
    // The label and the dot exclude each other: with two unclaimed chests in a season not yet
    // opened, only the label shows, and the dot takes its place after the first visit.
    goSeasonNewLabel->SetActive(!PlayerData.hasOpenedCurrentSeason);
    goSeasonDot->SetActive(StaticData.unclaimedFashionSeasonsChestCount >= 1 && PlayerData.hasOpenedCurrentSeason);
    goDailyDot->SetActive(StaticData.unclaimedDailyChestsCount + StaticData.unclaimedDailyQuestsCount > 0);
}

RequestSettings FashionSeasonsController::Waiting() {
    // This hands out the same guard that IsWaitingRequest reads, so a request sent without these
    // settings would not hold back the others.
    return {.holding = isWaitingRequest, .busy = true};
}

void FashionSeasonsController::ShowRewardsPreview(const std::vector<FashionSeasonsRewardData>& rewards) {
    // The grid is rebuilt at each preview, so thumbs of the chest shown before do not stay.
    rewardsPreviewGrid->DestroyChildren();
    for (const FashionSeasonsRewardData& reward : rewards) {
        auto* thumb =
            Utilities::AddChild(rewardsPreviewGrid, Ref(rewardThumbTemplate->Get<FashionSeasonsRewardThumbView>()));
        thumb->PopulateData(reward, true);
        const Ref<FashionSeasonsRewardThumbView> view = thumb;
        thumb->button->onClick.Connect(this, [this, view] { OnThumbClick(*view); });
    }
    rewardsPreviewPopup->Show();
}

void FashionSeasonsController::OnThumbClick(FashionSeasonsRewardThumbView& thumb) {
    TooltipViewData data;
    data.SetTooltipView(ChildAlignment::TopLeft, TextAlign::Left, TooltipDirection::Top, {},
                        RectOffsetRewardPreviewTooltip);
    // A preview thumb's tooltip also takes the reward's amount and types, while another thumb
    // gives just its text.
    if (thumb.IsPreview()) {
        data.SetTooltipFashionSeasonRewardData(thumb.tooltip, thumb.PreviewAmount(), thumb.RewardType(),
                                               thumb.EnergyType());
    } else {
        data.SetTooltipBasicTexts(thumb.tooltip, "");
    }
    tooltipController->Show(thumb.node, data);
}

void FashionSeasonsController::ShowTooltip(Node* target, const std::string& description, Vec2 offset) {
    TooltipViewData data;
    data.SetTooltipBasicTexts("", description);
    data.SetTooltipView(ChildAlignment::TopLeft, TextAlign::Left, TooltipDirection::Top, offset);
    tooltipController->Show(target, data);
}

} // namespace velmora
