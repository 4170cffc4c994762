#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "core/state/records/Resource.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "events/board_games/teleport/EventTeleportData.h"
#include "events/model/EventGameFrame.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class BasicModelController;
class EventTeleportClickItemView;
class EventTeleportZoneView;
class LoadingSparkleController;

/// The scene "EventTeleport": a machine from which the lady travels, for diamonds, into one of the event's zones,
/// where the player opens hidden positions until she has found the zone's rewards. The server keeps the state; the
/// scene draws it, keeps the countdowns and sends her choices. Its cells and zone rows reach it through `instance`.
class EventTeleportController : public Component {
public:
    static constexpr char eventType[] = "teleport";
    static constexpr int TELEPORT_LADY_NOT_IN_ZONE_ID = -1;
    /// The event data and the first state answer, the machine's or the zone's.
    static constexpr int TELEPORT_ON_START_MANDATORY_DATA_REQUESTS_COUNT = 2;

    static inline std::string eventId;
    static inline Ref<EventTeleportController> instance;

    // The machine
    void OnClickOpenMenu();
    void OnClickCloseMenu();
    void OnZoneItemClick(int zoneId);
    void OnClickTravel();

    // The zone
    void OnGridItemClick(int position, Ref<EventTeleportClickItemView> cell);
    void OnGridItemClickConfirm(int position, Ref<EventTeleportClickItemView> cell);
    void OnItemThumbClick(Ref<EventItemThumbView> thumbnail);
    void OnExitZoneClick();
    void ExitZoneWhenTimerExpires();
    void OnClickTakeFinalReward();
    void CloseOpenPopups();

    /// The picture of a cell state, 0 to 4.
    const Image* CellPicture(int state) const;
    int TimeLeftUntilEndOfEvent() const { return frame.TimeLeftUntilEndOfEvent(); }

    std::map<int, EventTeleportZoneData> teleportZones;
    std::map<int, Ref<EventTeleportZoneView>> teleportZonesItems;
    int currentlySelectedZoneId = 0;
    std::vector<Ref<EventTeleportClickItemView>> cells;
    int pricePerSquare = 0;
    Resource openSquarePriceCurrency = Resource::Emeralds;
    /// The free try's moment and the zone's end, in seconds since start; 0 for none.
    double timeToNext = 0;
    bool isTimeToNextActive = false;
    double timeLeft = 0;
    bool isTimeLeftActive = false;
    int selectedZoneItemsWon = 0;
    int selectedZoneAllItems = 0;
    bool isLadyAlreadyInZone = false;
    /// Its `shouldEmeraldsConfirmationShow` lasts for this visit.
    SpendingPrompt spendingPrompt;
    TapGuard isButtonClicked;

private:
    void OnCreate() override;
    void OnStarted() override;
    void EndWithTheEvent();
    void OnDetach() override;

    // The data and the state
    void RequestData();
    void OnEventGetDataResponse(const Json& answer);
    void ParseZonesData(const Json& zones);
    void LoadCurrentState();
    void OnEventGetTeleportResponse(const Json& answer);
    void OnEventGetZoneResponse(const Json& answer);
    void AdvanceLoading();
    /// A state answer that cannot be read: while the scene still loads, she is sent home with its reason.
    void LeaveIfLoading(const Json& answer);

    // The machine
    void OnEventEnterZoneResponse(const Json& answer, int price);
    void ShowMachine();
    void StopCountdowns();

    // The grid and the zone's rewards
    const Json& GridManage(const Json& answer, bool isInitial);
    void InitializeGrid(int rowsCount, int columnsCount);
    Vec2 DefaultCellSize();
    Vec2 MaxGridSize();
    void PopulateFinalRewards(const Json& rewards, Node* container, const Ref<EventItemThumbView>& pattern);
    void PopulateZoneRewards(const Json& rewards);
    void UpdateSelectedZoneItemsWon();
    void ParseAndUpdateSquarePrice(const Json& answer);
    void UpdatePricePerSquare(int price, Resource currency);
    void StartZoneCountdown(double seconds);
    void StartFreeTryCountdown(double seconds);
    void OnFreeTryCountdownEnd();
    void ScheduleFreeTryNotification();
    void OnEventOpenZoneResponse(const Json& answer, Ref<EventTeleportClickItemView> cell);
    void AddWonReward(const Json& reward, const Ref<EventTeleportClickItemView>& cell);
    void PlayGiveItemAnimation(const std::string& thumbUrl, Ref<EventTeleportClickItemView> cell);
    void SendExitZone();
    void OnEventExitZoneResponse(const Json& answer);

    // Animations
    void PlayTeleportAnimation();
    void OnFinishTeleportationAnimation();
    void ShowTeleport();
    void PlayShowLadyAnimation();
    void SetCirclesDuration(float seconds);

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    // The machine
    PIECE(Node, objTeleport);
    PIECE(BetweenLocalPosition, backCircle);
    PIECE(BetweenLocalPosition, frontCircle);
    PIECE(BetweenAlpha, ladyContainer);
    PIECE(BetweenAlpha, teleportLadyReplaceImage);
    PIECE(BasicModelController, ladyController);
    PIECE(LoadingSparkleController, ladyLoadingSparkleController);
    PIECE(Node, objMenu);
    PIECE(Button, openMenuButton);
    PIECE(Button, closeMenuButton);
    PIECE(Node, menuPanel);
    PIECE(Node, zoneItemsContent);
    PIECE(EventTeleportZoneView, zoneItemPrefab);
    PIECE(PriceButton, travelButton);
    // The zone
    PIECE(Node, objGame);
    PIECE(Node, gameGrid);
    PIECE(Node, rtGridMaxSize);
    PIECE(EventTeleportClickItemView, cellPrefab);
    PIECE(Label, gameHeaderZoneName);
    PIECE(Label, gameBottomZoneItemsWon);
    PIECE(PriceView, txtPricePerSquare);
    PIECE(Node, goOpenWithEmeraldsTimer);
    PIECE(Timer, txtTimeToNext);
    PIECE(Timer, txtTimeLeft);
    PIECE(Timer, txtHelpPopupTimeLeft);
    PIECE(RewardsDrawer, rewardsDrawer);
    PIECE(Node, goFinalRewardsContainer);
    PIECE(EventItemThumbView, finalRewardThumbBottomContainer);
    PIECES(Image, ClickItemsStates);
    PIECE(ItemThumbView, itemThumbViewOpenedAnimation);
    PIECE(BetweenTransform, openedAnimationFlight);
    PIECE(Button, btnExitZone);
    PIECE(Button, btnHelp);
    PIECE(PopupController, helpPopup);
    PIECE(PopupController, finalRewardPopup);
    PIECE(Label, finalRewardPopupText);
    PIECE(Node, goFinalRewardPopupRewardsContainer);
    PIECE(EventItemThumbView, finalRewardThumb);
    PIECE(Button, btnTakeFinalReward);

    std::string travelPrice;
    Vec2 defaultCellSize;
    Vec2 maxGridSize;
    EventGameFrame frame;
    /// The shown final-reward dialog is taken once, however it is hidden.
    bool isFinalRewardShown = false;
};

} // namespace velmora
