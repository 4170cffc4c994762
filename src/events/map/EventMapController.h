#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/graphics/Image.h"
#include "events/map/EventMapStageData.h"
#include "events/map/EventMapStageView.h"
#include "events/map/EventsHeaderView.h"
#include "events/model/EventGameFrame.h"
#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

class EventMapAllRewardsController;
class EventMapFinalRewardPopup;
class EventMapZoneController;
class EventMapZoneRewardsController;

/// The scene "EventMaps", the game of the events of the type "map": zones on a map, each with a grid of squares to
/// open. It owns the map's state, which the zone grid and the reward panels read through `instance`.
class EventMapController : public Component {
public:
    static constexpr char eventType[] = "map";
    /// The event shown, from `StaticData.currentEventId`.
    static inline std::string eventId;
    static inline Ref<EventMapController> instance;

    void GetInitialMapsData();
    void OnClickEnterZone(Ref<EventMapStageView> stageView);
    void OnClickZoneDetails(Ref<EventMapStageView> stageView);
    void EnterZone(const std::string& currentZoneId) { OnEventEnterStageRequest(currentZoneId); }
    void OnEventEnterStageRequest(const std::string& currentZoneId);
    void UnlockZoneFromDetails(const std::string& currentZoneId);
    void OnEventUnlockStageRequest(const EventMapStageData& eventMapStageData);
    void UnlockZone(const std::string& currentZoneId);
    /// Leaves the zone, back to the map; the zone grid calls it too.
    void OnClickBack();
    void OpenAllRewards();
    void OpenHelpPopup();
    void OpenPreviewPopup(const EventItemThumbView& thumbView);
    void ScheduleEmeraldTriesRechargeNotification();

    bool IsInTheZone() const;
    std::map<std::string, EventMapStagePtr>& ZonesData() { return zonesData; }
    /// The zones in the order of the last map answer.
    std::vector<EventMapStagePtr> ZonesInOrder() const;

    std::map<std::string, EventMapStagePtr> zonesData;
    /// The zones in the answer's order.
    std::vector<std::string> zoneOrder;
    std::map<std::string, Ref<EventMapStageView>> instantiatedStages;
    int zoneId = 0;
    int totalEventRewards = 0;
    int currentOwnedRewards = 0;
    int completedZonesCount = 0;
    int timeForEmeraldTryRecharge = 0;
    TapGuard isButtonClicked;
    bool isInitialDataRequest = false;
    /// Its `shouldEmeraldsConfirmationShow` lasts for this visit: the unlocks ask no more once she says so.
    SpendingPrompt spendingPrompt;
    float ratioCurrRefHeight = 1;

    PIECE(EventsHeaderView, eventsHeader);
    PIECE(EventMapZoneController, zoneController);
    PIECE(EventMapFinalRewardPopup, eventMapFinalRewardPopup);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDetach() override;

    int EventIdNumber() const;
    int TimeLeftUntilEndOfEvent() const;
    void OnEventMapsRequestDone(const Json& answer);
    void ReadZones(const Json& zones);
    void ShiftStagesOnWideScreens();
    void OnEnterZoneRequestDone(const Json& answer, const std::string& enteredZoneId);
    void OnEventUnlockZoneDone(const std::string& unlockedZoneId);
    void OnExitZoneDone();
    void OnResourceTimerFinish();
    void GetMapsZonesUpdateTimersRequestDone(const Json& answer);
    void OnSnapHelpPopup();
    Routine MeasureSafeArea();

    PIECE(Node, rectSafeAreaContainer);
    PIECE(Node, stagePick);
    PIECE(Node, rectStagesScrollerContent);
    PIECE(Node, rectStagesContainer);
    PIECE(EventMapStageView, stageTemplate);
    PIECE(Node, stage);
    PIECE(EventMapAllRewardsController, eventMapAllRewardsPanel);
    PIECE(EventMapZoneRewardsController, eventMapRewardsPanel);
    PIECE(PopupController, helpZonePopup);
    PIECE(CellSnapper, helpPopupCellSnapper);
    PIECES(Graphic, imgPageIndexes);
    PIECE(Button, btnAllRewards);
    PIECE(Button, btnHelp);
    PIECE(Button, btnBack);
    PROPERTY(float, referenceHeight, 1366);
    PROPERTY(float, referenceWidth, 768);
    PROPERTY(Color, colorSelectedIndex, Color::FromBytes(0xA3, 0x78, 0xA7));
    PROPERTY(Color, colorDeselectedIndex, Color::FromBytes(0xD7, 0xC8, 0xDA));
    bool isHelpPopupFirstOpen = true;
    int lastPageSelectedIndex = 0;
    EventGameFrame frame;
};

} // namespace velmora
