/*
 * Declares one controller for the calendar's doors and for its final reward. Data and prices
 * arrive through separate handlers, OnData and OnPrices, and ArePricesKnown tells from the two
 * price strings whether both prices are there. Opening a date and taking the final reward are each
 * split into a public request, a private confirm step and a handler for the answer.
 */
#pragma once

#include <map>

#include "core/net/TapGuard.h"

#include "events/prize_games/calendar/EventChristmasCalendarThumbView.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/thumbs/ItemThumbView.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The advent calendar, "Prefabs/Events/ChristmasCalendar": today's door opens for free, a missed one for emeralds,
/// and the final reward is free once every door is open, else for diamonds.
class EventChristmasCalendarPanel : public PanelController {
public:
    // A single reference shared by the whole program: `inline` lets the header define it without a
    // duplicate in each source that includes it. It is empty until assigned.
    static inline Ref<EventChristmasCalendarPanel> instance;

    void Open() override;

    void OnClickCalendarThumb(EventChristmasCalendarThumbView* thumb);
    void GetRewardFromDate();
    void GetFinalReward();
    void OnRewardBoxClick();
    void ShowInfoTooltip();
    void PlayFinalRewardWonAnimation();

    // Prices are kept as text, and empty means not known yet. With itemPrice "50" and
    // finalRewardsPrice still empty, ArePricesKnown is false, so one price alone is not enough.
    std::string itemPrice;
    std::string finalRewardsPrice;
    bool hasCalendarRewards = false;
    bool hasFinalRewards = false;
    bool isCalendarLoaded = false;
    bool afterClaimedAnimation = false;
    Ref<EventChristmasCalendarThumbView> selectedThumb;
    PIECES(EventChristmasCalendarThumbView, thumbsViews);

private:
    void OnCreate() override;

    void GetData();
    void GetPrice();
    void OnData(const Json& answer);
    void BuildCalendar(const Json& answer);
    void ShowFinalReward(const Json& reward);
    void OnPrices(const Json& answer);
    void ClearSelection();
    // The door is handed on as a parameter here and in OnDateOpened, so both can work on the door
    // that was asked about even if selectedThumb has changed meanwhile.
    void GetRewardFromDateConfirm(Ref<EventChristmasCalendarThumbView> thumb);
    void OnDateOpened(Ref<EventChristmasCalendarThumbView> thumb, const Json& answer);
    void GetFinalRewardConfirm();
    void OnFinalReward(const Json& answer);
    static void Preview(const Json& record);
    /// Buying waits for the prices answer, or a date or the final reward would be sent at a price never shown.
    bool ArePricesKnown() const { return !itemPrice.empty() && !finalRewardsPrice.empty(); }
    Routine WonAnimation();

    PIECE(Node, calendarGrid);
    PIECE(Node, emptyThumbViewPrefab);
    PIECE(Node, loadingCircle);
    PIECE(Label, txtCalendarTitle);

    PIECE(Button, goClaimRewardButton);
    PIECE(Button, goBuyRewardButton);
    PIECE(Label, txtClaimRewardButtonPrice);
    PIECE(ItemThumbView, finalRewardItemThumbView);
    PIECE(Node, goFinalRewardTitle);
    PIECE(Button, btnRewardBox);
    PIECE(Button, goBtnClaimFinalReward);
    PIECE(Button, goBtnBuyFinalReward);
    PIECE(Label, txtBuyFinalRewardButtonPrice);
    PIECE(Button, goInfoButton);
    PIECE(TooltipController, tooltip);
    PIECE(Node, goFinalRewardAcquiredCheckmark);
    PIECE(Node, goFinalRewardBigCheckmark);
    PIECE(Node, goFinalRewardCircle);
    PIECE(Box, goFinalRewardExplosion);

    EventItemThumbData finalRewardThumbData;
    TapGuard isButtonClicked;
    SpendingPrompt spending;
    Transitions transitions;
};

} // namespace velmora
