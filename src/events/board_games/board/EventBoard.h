#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/Label.h"
#include "events/model/EventGameFrame.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class EventBoardBoardItem;
class EventBoardClickItem;

/// The scene "EventBoard": boards of face-down squares, one after the other, each hiding dollars, emeralds or one of
/// the board's rewards. The server keeps the boards, prices and timers; the scene flips the squares, shows what they
/// gave, and counts down to the board's next reset.
class EventBoard : public Component {
public:
    static constexpr char eventType[] = "board";
    /// The board whose reward is not worn, and so shows no outfit.
    static constexpr char kBoardWithoutOutfit[] = "188";
    /// In its last minutes before a reset, a board cannot be shuffled.
    static constexpr int kRestartLockSeconds = 180;

    static inline std::string eventId;

    void OnGridItemClick(Ref<EventBoardClickItem> clickedZone);
    void RestartBoardRequest();
    void OnItemThumbClick(Ref<EventItemThumbView> item);

    /// "collected/all" of the board's rewards.
    std::string CounterText() const;
    int TimeLeftUntilEndOfEvent() const { return frame.TimeLeftUntilEndOfEvent(); }

    std::map<std::string, Ref<EventItemThumbView>> rewardsById;
    std::vector<Ref<EventBoardClickItem>> clickItems;
    int restartPrice = 0;
    bool isTimerActive = false;
    bool isEventFinished = false;
    /// Its `shouldEmeraldsConfirmationShow` lasts for this visit.
    SpendingPrompt spendingPrompt;
    TapGuard isButtonClicked;

private:
    void OnCreate() override;
    void OnStarted() override;
    void EndWithTheEvent();

    void GetBoardData();
    void OnBoardDataResponse(const Json& answer);
    void ShowEventFinished();
    void PopulateRewards(const Json& rewards);
    void PopulateCompleteReward(const Json& completeReward);
    void PopulateSquares(const Json& items, const Json& price, bool refreshesCompletedLook);
    void UpdateRestartButton(bool isAvailable);
    void StartResetCountdown(int restartTime);
    void OnResetCountdownTick(int secondsLeft);
    void PopulateBoardIndex(const Json& answer);
    void PopulateOutfit(const Json& answer);

    void OpenSquare(Ref<EventBoardClickItem> clickedZone);
    void OnOpenSquareResponse(const Json& answer, Ref<EventBoardClickItem> clickedZone);
    void ShowBoardComplete();
    void PlayRewardAnimation(const EventBoardClickItem& square);
    void UpdateCounter();
    void OnRestartResponse(const Json& answer);

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    PIECE(Node, goHeading);
    PIECE(Node, squaresContainer);
    PIECE(EventBoardClickItem, squareTemplate);
    PIECE(RewardsDrawer, rewardsDrawer);
    PIECE(Label, txtCounter);
    PIECE(EventItemThumbView, finalRewardOfBoard);
    PIECE(PopupController, boardCompletePopup);
    PIECE(EventItemThumbView, finalRewardOfBoardInPopup);
    PIECE(Button, btnBoardCompleteOk);
    PIECE(Node, eventCompletedOverlay);
    PIECE(Node, completedRewardsContainer);
    PIECE(EventItemThumbView, completedRewardTemplate);
    PIECE(EventItemThumbView, finalRewardCompleted);
    PIECE(Node, goBoardFooter);
    PIECE(Timer, txtResetTimer);
    PIECE(Node, goThreeMinutesLeft);
    PIECE(PriceButton, btnRestart);
    PIECE(Node, boardIndexContainer);
    PIECE(EventBoardBoardItem, boardItemTemplate);
    PIECE(Node, arrowTemplate);
    PIECE(Node, fullOutfit);
    PIECE(Node, outfitContainer);
    PIECE(Node, outfitPictureTemplate);

    EventGameFrame frame;
    bool isRestartAvailable = false;
};

} // namespace velmora
