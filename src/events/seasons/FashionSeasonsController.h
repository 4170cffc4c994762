#pragma once

#include <optional>

#include "core/net/RequestSettings.h"
#include "core/net/TapGuard.h"
#include "events/seasons/records/FashionSeasonsSeasonData.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/tabs/CutoutTab.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

class DailyTasksView;
class FashionSeasonsChestView;
class FashionSeasonsClaimPopup;
class FashionSeasonsRewardThumbView;
class SeasonChestsView;
struct FashionSeasonsRewardData;

/// The season pass and the day's tasks, on two tabs. The server owns the season, the keys and the chests; the panel
/// shows its answers and brings them up to date after each claim or purchase until the next load.
class FashionSeasonsController : public PanelController, public Receiver<FashionSeasonsRequest> {
public:
    static constexpr int DailyTasksTab = 0;
    static constexpr int SeasonTab = 1;
    static constexpr float TimeBetweenWaveAnimations = 0.3f;
    /// Around a reward's tooltip.
    static constexpr Insets RectOffsetRewardPreviewTooltip{.top = 20, .right = 25, .bottom = 25, .left = 25};

    /// The one live panel.
    static inline Ref<FashionSeasonsController> instance;

    void Receive(const FashionSeasonsRequest& request) override;
    void OpenDailyTasks();
    /// Only while a season runs.
    void OpenFashionSeasons();
    void OnClickSelectTab(int selectedTab);
    void UpdateTabBadges();

    // One request of the panel at a time: tab switches, claims and purchases wait for it.
    bool IsWaitingRequest() const { return bool(isWaitingRequest); }
    RequestSettings Waiting();

    void ShowRewardsPreview(const std::vector<FashionSeasonsRewardData>& rewards);
    void OnThumbClick(FashionSeasonsRewardThumbView& thumb);
    void ShowTooltip(Node* target, const std::string& description, Vec2 offset = {});
    FashionSeasonsClaimPopup& ClaimPopup() { return *claimPopup; }
    /// Raises the frame rate while a list moves.

    // What the chest views read of the seasons.
    float SeasonKeys() const { return currentSeasonData ? currentSeasonData->keys : 0; }
    float PastSeasonKeys() const { return pastSeasonData ? pastSeasonData->keys : 0; }
    bool IsPremiumBought() const { return currentSeasonData && currentSeasonData->isPremiumBought; }
    bool IsPastPremiumBought() const { return pastSeasonData && pastSeasonData->isPremiumBought; }
    int CurrentUnclaimedPremiumBonusChests() const {
        return currentSeasonData ? currentSeasonData->unclaimedPremiumBonusChests : 0;
    }
    int PastUnclaimedPremiumBonusChests() const {
        return pastSeasonData ? pastSeasonData->unclaimedPremiumBonusChests : 0;
    }
    int PastUnclaimedPremiumBonusChestsIfPremiumBought() const {
        return pastSeasonData ? pastSeasonData->unclaimedPremiumBonusChestsIfPremiumBought : 0;
    }

    std::optional<FashionSeasonsSeasonData> currentSeasonData;
    std::optional<FashionSeasonsSeasonData> pastSeasonData;
    int currentlySelectedTab = -1;

    PIECE(SeasonChestsView, seasonView);
    PIECE(DailyTasksView, tasksView);
    /// Where a quest's keys fly.
    PIECE(Node, imgHeaderChest);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void MakeSeasonRowsAhead();

    PIECES(CutoutTab, selectTabs);
    PIECE(CutoutTabSelection, selection);
    PIECE(Node, goSeasonNewLabel);
    PIECE(Node, goSeasonDot);
    PIECE(Node, goDailyDot);
    PIECE(PopupController, rewardsPreviewPopup);
    PIECE(Node, rewardsPreviewGrid);
    PIECE(Node, rewardThumbTemplate);
    PIECE(FashionSeasonsClaimPopup, claimPopup);
    PIECE(TooltipController, tooltipController);
    TapGuard isWaitingRequest;
    RoutineHandle seasonRowsMaking;
};

} // namespace velmora
