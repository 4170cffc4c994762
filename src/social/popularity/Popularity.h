#pragma once

#include <array>

#include "core/net/AnswerRetries.h"
#include "core/net/TapGuard.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/state/records/Price.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/scroll/ScrollView.h"
#include "social/popularity/PopularityStatRow.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

struct WebComError;

/// The popularity panel: her six stats with what each source adds, training with dollars or fashion points, a reset
/// of the fashion points and the way to the boosters. The process-wide flags are in `PopularityNotifications`.
class Popularity : public PanelController {
public:
    static constexpr const char* kTemplate = "Prefabs/Panels/Popularity";

    /// False until the first training of the process that the server accepted.
    static inline bool hasStatBeenIncreased = false;

    /// The training flags of one stat; none before the first parse, or for a stat that it did not name.
    static const PopularityNotifications::Training* GetStatNotificationsData(PopularityStat::Type type);
    static void ExecutePopularityNotifHandlers() { PopularityNotifications::OnPopularityNotificationHandlers(); }

    void Open() override;
    void Close() override;

    void OnStatClick(Ref<PopularityStatRow> row);
    void TrainWithDollars(PopularityStatRow& row);
    void TrainWithFashionPoints(PopularityStatRow& row);
    void OpenResetPointsPopup();
    void ResetPopularityPoints();
    void SendReset();
    void OnClickOpenBoosters(int tabIndex);

    PIECE(PopularityStatRow, styleRow);
    PIECE(PopularityStatRow, creativityRow);
    PIECE(PopularityStatRow, devotionRow);
    PIECE(PopularityStatRow, beautyRow);
    PIECE(PopularityStatRow, generosityRow);
    PIECE(PopularityStatRow, loyaltyRow);
    PIECE(ScrollView, scrollRect);
    PIECE(PopupController, resetPointsPopup);

    Ref<PopularityStatRow> selectedStatRow;
    PopularityStat::Type selectedStat = PopularityStat::Type::Unused;
    bool isWeak = false;
    Price currentResetPrice;
    Price nextResetPrice;

private:
    void OnCreate() override;
    std::array<Ref<PopularityStatRow>, 6> Rows() const;
    void ShowLoading();
    void RequestDetails();
    void OnGetDetailsDone(const Json& answer);
    void OnGetDetailsFailed(const WebComError& error);
    Routine RequestDetailsAgain();
    void ReadStats(const Json& answer);
    void OnTrainDone(const Json& answer, Ref<PopularityStatRow> row, bool withPoints);
    void OnTrainSuccess();
    void OnTrainFailed(Ref<PopularityStatRow> row);
    /// What a training changed is hers even when the panel has closed meanwhile.
    static void OnTrainDoneWithoutPanel(const Json& answer);
    void OnGetResetPriceDone(const Json& answer);
    void OnResetDone(const Json& answer);
    Routine OpeningAnimation();

    PIECE(Node, goMainContent);
    PIECE(Node, goLoading);
    PIECE(Label, txtFashionPoints);
    OPTIONAL_PIECE(BetweenBase, tweenPositionMainContent);
    PIECE(LayoutGroup, vgroupStats);
    PIECE(Button, btnReset);
    PIECE(Button, btnBoosters);
    PROPERTY(int, boostersTabIndex, 0);
    PROPERTY(std::string, popularityIncrease, "Sounds/Reward");
    PIECE(Node, goResetPointsPopupContent);
    PIECE(Node, goResetPointsContentLoading);
    PIECE(PriceView, currentPrice);
    PIECE(PriceView, nextPrice);
    PIECE(Button, btnResetConfirm);
    PIECE(Node, goLoadingResetPointsBtn);

    bool shouldPlayOpeningAnimation = true;
    RoutineHandle openingRoutine;
    RoutineHandle detailsRetry;
    AnswerRetries detailsRetries;
    TapGuard isPriceLoading;
    TapGuard isResetting;
    /// A price answer has been shown since the reset popup last opened, so that the confirm pays what she saw.
    bool isResetPriceShown = false;
};

} // namespace velmora
