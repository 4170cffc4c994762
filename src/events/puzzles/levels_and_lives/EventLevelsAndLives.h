/*
 * Declares the scene that holds the state shared by the event's map and its board: the lives, the
 * free life timer, the final reward and the tap guard. Server answers come in through the private
 * handlers, which update this state and then the views. The public handlers serve the buttons, the
 * markers and the popups.
 */
#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "events/model/EventGameFrame.h"
#include "events/puzzles/BlockPuzzleBoard.h"
#include "events/puzzles/EventLevelsAndLivesBuyExtraPopup.h"
#include "events/puzzles/EventLevelsAndLivesRewardPopup.h"
#include "events/puzzles/levels_and_lives/EventLevelsAndLivesStars.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The scene "EventLevelsAndLives": a block puzzle played zone by zone from a map, each entry costing one of a few
/// lives that come back one at a time.
class EventLevelsAndLives : public Component {
public:
    static constexpr char eventType[] = "levelsandlives";
    // Static, so it outlasts the scene object and serves as the fallback when a later visit adopts
    // no id.
    static inline std::string eventId;
    // Set in OnCreate and emptied in OnDetach, so it has to be tested before use outside a visit.
    static inline Ref<EventLevelsAndLives> instance;

    /// The zone and the prices, in this order.
    void LoadData();
    void OnStarClick(int zoneIndex);
    void OnExitZoneClick();
    void OnClickReloadData();
    void OnClickOpenBuyExtraLives();
    void OnEndOfLevelPopupHide();
    void OpenBuyPopup(ResourceLevelAndLives resource);
    void PreviewReward(const EventItemThumbView& thumb, const std::string& description = {});

    // Zero until an answer brings lives; until then a tap on a marker leads to buying them.
    int livesLeft = 0;
    int livesMax = 0;
    // True while the countdown runs; the row can be visible without it.
    bool isTimerActive = false;
    bool isFinalRewardClaimed = false;
    // Whether the last tap on the board won the final reward.
    bool shouldShowFinalRewardPopup = false;
    // The board keeps this member's address, so it must not be moved or replaced while the board
    // is in use.
    TapGuard isButtonClicked;
    /// Only emeralds are asked about, and only until she says not to during this visit.
    SpendingPrompt spendingPrompt;
    EventGameFrame frame;

    PIECE(BlockPuzzleBoard, board);
    PIECE(EventLevelsAndLivesBuyExtraPopup, buyPopup);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDetach() override;

    void OnLoadedZone(const Json& answer);
    void OnZoneAnswer(const Json& answer);
    void ShowMap(const Json& answer);
    void ShowFinalRewardPanel(const Json& finalReward);
    void ShowLives(int lives, int initialLives);
    void ShowFreeLifeTimer(const Json& counter);
    void ShowMarkers(const Json& zones);
    Routine DrawPaths();
    void OnPricesAnswer(const Json& answer);
    void Buy(ResourceLevelAndLives resource, EventBlocks3Price package);
    void OnLivesAnswer(const Json& answer);
    void OnTapAnswered(const Json& answer, std::deque<Ref<EventItemThumbView>> won);
    void OnZoneRewardsShown(bool showsFinalReward);
    void ShowFinalReward();
    void ReloadZone();

    PIECE(DynamicTexturesHandler, art);
    PIECE(Node, mapPart);
    PIECE(Node, gamePart);
    PIECE(Node, markerContainer);
    PIECE(EventLevelsAndLivesStars, markerTemplate);
    PIECE(Node, dotTemplate);
    PIECE(Label, txtLives);
    PIECE(Node, heartsTimerRow);
    PIECE(Timer, heartsTimer);
    PIECE(Node, finalRewardPanel);
    PIECE(EventItemThumbView, finalRewardThumb);
    PIECE(RewardsDrawer, rewardsDrawer);
    PIECE(EventLevelsAndLivesRewardPopup, rewardPopup);
    PIECE(PopupController, endOfLevelPopup);
    PIECE(Button, btnEndOfLevelOk);
    PIECE(Button, btnBuyLives);
    PIECE(Button, btnExitZone);
    PIECE(Button, btnReload);
    // The spacing of the dots, in the container's units. DrawPaths divides by it, so it must stay
    // above zero; a larger value gives fewer dots.
    PROPERTY(float, dotSize, 40);
    // Kept so that ShowMap can stop a drawing that is still under way.
    RoutineHandle paths;
    // In the order of the answer's zones, which is also the order in which the paths join them.
    std::vector<Ref<EventLevelsAndLivesStars>> markers;
    // Set when the map is shown, so it is still false in a visit that began on the board.
    bool hasFinalReward = false;
};

} // namespace velmora
