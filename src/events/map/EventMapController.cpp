/*
 * Loads the event's zones onto a map and takes her into a zone, through its unlocking and back
 * out, by requests to the server. Each map answer rebuilds the zones' data and reuses their views;
 * entering swaps `stagePick` for `stage` and hands the zone to `zoneController`. Entering,
 * unlocking and leaving share the guard `isButtonClicked`, so one of them in flight blocks the
 * others. `isInitialDataRequest` marks the first load, which ends on the map, in the zone that the
 * answer names, or in leaving the scene.
 */
#include "events/map/EventMapController.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "events/map/EventMapsGraphQLQueries.h"
#include "events/map/rewards/EventMapAllRewardsController.h"
#include "events/map/rewards/EventMapZoneRewardsController.h"
#include "events/map/zone/EventMapFinalRewardPopup.h"
#include "events/map/zone/EventMapZoneController.h"
#include "events/model/EventScene.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {
namespace {

using namespace EventMapsGraphQLQueries;

/// A screen this much wider than high, or wider, moves a map of few zones to the middle.
constexpr float kWideScreenRatio = 0.57f;
// The shift applies up to and including this many zones; a fifth one turns it off.
constexpr int kFewZones = 4;

// Callers check that the answer has "data" before they come here.
const Json& MapsOf(const Json& answer) {
    return answer.At("data").At("maps");
}

} // namespace

REGISTER_COMPONENT(EventMapController);

void EventMapController::OnCreate() {
    instance = this;
    isButtonClicked.Release();
    btnAllRewards->onClick.Connect(this, &EventMapController::OpenAllRewards);
    btnHelp->onClick.Connect(this, &EventMapController::OpenHelpPopup);
    btnBack->onClick.Connect(this, [this] { zoneController->OnClickBack(); });
    helpPopupCellSnapper->onSnapFinish.Connect(this, &EventMapController::OnSnapHelpPopup);
    eventsHeader->onResourceTimerFinish = {this, &EventMapController::OnResourceTimerFinish};
    eventsHeader->onEventEnded = {this, [] { EventScene::ShowInactive(); }};
    // No event to adopt leaves the id empty; OnStarted then skips the measuring, and EventIdNumber
    // gives 0.
    eventId = frame.Adopt(eventType, EventGameFrame::Countdown::Kept).value_or("");
}

void EventMapController::OnDetach() {
    // Another controller may have set `instance` to itself by now, and its pointer must survive
    // this one's detaching.
    if (instance == this) instance = {};
}

void EventMapController::OnStarted() {
    // The first map counts, or the zone that it says she is in.
    frame.Start({.countedAnswers = 1}, {this, [this] {
                                            // Set before the request, because the answer's handler
                                            // reads it to tell the first load from a later
                                            // refresh.
                                            isInitialDataRequest = true;
                                            GetInitialMapsData();
                                        }});
    frame.ClosesOnBack({eventMapRewardsPanel.Get(), eventMapAllRewardsPanel.Get()});
    if (!eventId.empty()) StartRoutine(MeasureSafeArea());
}

Routine EventMapController::MeasureSafeArea() {
    // The container's height is read only after the frame ends, when layout has had its turn. The
    // map's answer may come before or after that: views that exist already are repositioned here,
    // and later ones take the ratio in ReadZones. A height of 1366 gives the ratio 1, and 683
    // gives 0.5.
    co_await EndOfFrame();
    ratioCurrRefHeight = rectSafeAreaContainer->Height() / referenceHeight;
    for (const auto& [id, view] : instantiatedStages) {
        if (view) view->RepositionStageView(ratioCurrRefHeight);
    }
    ShiftStagesOnWideScreens();
}

int EventMapController::EventIdNumber() const {
    // An id that is empty or not a number becomes 0.
    return ParseInt(eventId).value_or(0);
}

int EventMapController::TimeLeftUntilEndOfEvent() const {
    return frame.TimeLeftUntilEndOfEvent();
}

std::vector<EventMapStagePtr> EventMapController::ZonesInOrder() const {
    std::vector<EventMapStagePtr> zones;
    // `at` would throw on an unknown id, but ReadZones writes both containers together and never
    // removes from `zonesData`, so each id in the order has its data.
    for (const std::string& id : zoneOrder) zones.push_back(zonesData.at(id));
    return zones;
}

bool EventMapController::IsInTheZone() const {
    // Asks the scene and not `zoneId`, which is already set while the request to enter is still
    // under way.
    return zoneController->node->IsActiveInTree();
}

// The map

void EventMapController::GetInitialMapsData() {
    GUIManager::instance->SetPerformance(Performance::High);
    // The map comes to the front before its answer arrives, so on a return from a zone the earlier
    // views show until they are refreshed.
    stagePick->SetActive(true);
    stage->SetActive(false);
    WebCom::instance->GraphQLRequest(this, GetMapsZonesInitialData(EventIdNumber()),
                                     &EventMapController::OnEventMapsRequestDone);
}

void EventMapController::OnEventMapsRequestDone(const Json& answer) {
    if (!answer.Has("data")) {
        // A first map that cannot be read leaves nothing to play: the cover goes, and she is sent home.
        if (!std::exchange(isInitialDataRequest, false)) return;
        return frame.LeaveAfterFailedFirstAnswer(answer);
    }
    const Json& maps = MapsOf(answer);
    const Json& info = maps.At("EventInfo");
    const Json& tries = maps.At("LadyTriesInfo");
    // ReadZones counts the completed zones anew, so the count must start from zero on each answer.
    completedZonesCount = 0;
    totalEventRewards = maps.At("TotalRewardsCount").At("total").AsInt();
    currentOwnedRewards = maps.At("TotalRewardsCount").At("owned").AsInt();
    timeForEmeraldTryRecharge = info.TryGetInt("emerald_open_square_interval");
    eventsHeader->Init({.title = info.At("title").Text(),
                        .timeLeftOfTheEvent = info.At("timeleft").AsInt(),
                        .timeTillFreeTry = tries.At("time_until_regenerate_emerald_try").AsInt(),
                        .allZonesOwnedRewards = currentOwnedRewards,
                        .allZonesTotalRewards = totalEventRewards,
                        .maxFreeTries = tries.At("max_emerald_tries_amount").AsInt(),
                        .freeTries = tries.At("emerald_tries_amount").AsInt()});
    // Reads the tries from the header and the interval stored above, so it has to follow both.
    ScheduleEmeraldTriesRechargeNotification();
    const Json& zones = maps.At("ZonesInfo");
    ReadZones(zones);
    ShiftStagesOnWideScreens();

    // A refresh ends here. After she leaves a zone this keeps the answer from sending her straight
    // back into one.
    if (!isInitialDataRequest) return;
    rectStagesScrollerContent->SetWidth(static_cast<float>(EventMapLayout::ScrollingLimitFor(zones.Size())));
    if (const Json& active = info["active_zone_id"]; active.HasValue()) {
        // The flag stays set on this path: OnEnterZoneRequestDone takes it, and the first answer
        // is counted there instead of here.
        zoneId = active.AsInt();
        return OnEventEnterStageRequest(active.Text());
    }
    isInitialDataRequest = false;
    frame.CountAnswer();
}

void EventMapController::ReadZones(const Json& zones) {
    // The layout depends on how many zones there are, and its keys are the zones' places counted
    // from 1, as text. Where it has no entry, the zone keeps the position its data was made with.
    const auto* layout = EventMapLayout::TransformsFor(static_cast<int>(zones.Size()));
    zoneOrder.clear();
    int index = 0;
    for (const Json& zone : zones.Items()) {
        auto data = std::make_shared<EventMapStageData>(zone, ++index);
        if (data->completed) ++completedZonesCount;
        if (layout && layout->contains(std::to_string(index))) {
            const ZonesTransforms& place = layout->at(std::to_string(index));
            data->positionX = static_cast<float>(place.positionX);
            data->positionY = static_cast<float>(place.positionY);
            data->rotationZ = static_cast<float>(place.rotationZ);
        }
        // The lookup adds an empty entry for a new id. The view is made and its handlers connected
        // only then, so a refresh neither duplicates views nor makes one tap fire twice.
        Ref<EventMapStageView>& view = instantiatedStages[data->id];
        if (!view) {
            view = Utilities::AddChild(rectStagesContainer, stageTemplate);
            view->node->SetActive(true);
            view->onEnter.Connect(this, &EventMapController::OnClickEnterZone);
            view->onDetails.Connect(this, &EventMapController::OnClickZoneDetails);
        }
        // The data object is replaced, not updated, so whoever still holds the earlier pointer
        // keeps the earlier values.
        zonesData[data->id] = data;
        zoneOrder.push_back(data->id);
        view->PopulateData(data);
        view->RepositionStageView(ratioCurrRefHeight);
    }
}

void EventMapController::ShiftStagesOnWideScreens() {
    const float width = rectSafeAreaContainer->Width();
    const float height = rectSafeAreaContainer->Height();
    // The height check also keeps the division from running on a container that has no size yet.
    // The reference screen, 768 by 1366, has a ratio of about 0.562 and is not shifted; 1024 by
    // 1366 has about 0.75, and its few zones move by (1024 - 768) / 2 = 128. Both callers
    // reposition the views first.
    if (height <= 0 || width / height <= kWideScreenRatio || instantiatedStages.size() > kFewZones) return;
    for (const auto& [id, view] : instantiatedStages) {
        if (view) view->OffsetStageViewOnX((width - referenceWidth) / 2);
    }
}

// Entering, unlocking and leaving

void EventMapController::OnClickEnterZone(Ref<EventMapStageView> stageView) {
    OnEventEnterStageRequest(stageView->data->id);
}

void EventMapController::OnClickZoneDetails(Ref<EventMapStageView> stageView) {
    // The panel returns only a zone's id; both callbacks look up or request the zone again from
    // that, so they don't depend on the view that was tapped.
    eventMapRewardsPanel->onEnterZone = {this, &EventMapController::EnterZone};
    eventMapRewardsPanel->onUnlockZone = {this, &EventMapController::UnlockZoneFromDetails};
    eventMapRewardsPanel->OpenZoneRewards(ZonesInOrder(), stageView->data->id);
}

void EventMapController::OnEventEnterStageRequest(const std::string& currentZoneId) {
    if (isButtonClicked) return;
    // Set before the answer, since the request, the later exit and the rewards panel all use this
    // number. The text id travels with the callback because `zonesData` is keyed by it.
    zoneId = ParseInt(currentZoneId).value_or(0);
    WebCom::instance->GraphQLRequest(
        this, MapsEnterZone(EventIdNumber(), zoneId),
        [this, currentZoneId](const Json& answer) { OnEnterZoneRequestDone(answer, currentZoneId); },
        {.holding = isButtonClicked});
}

void EventMapController::OnEnterZoneRequestDone(const Json& answer, const std::string& enteredZoneId) {
    GUIManager::instance->SetPerformance(Performance::Optimized);
    stage->SetActive(true);
    stagePick->SetActive(false);
    const auto zone = zonesData.find(enteredZoneId);
    if (zone != zonesData.end()) {
        // Event 12 and the third zone give "img/mobile/events/12/map-03.jpg". The picture comes on
        // its own time, so the zone's id goes with it to tell `zoneController` whose it is.
        const std::string path = fmt::format("img/mobile/events/{}/map-0{}.jpg", eventId, zone->second->index);
        WebCom::instance->TextureRequest(this, path, [this, enteredZoneId](SpritePtr picture) {
            zoneController->ApplyTexture(enteredZoneId, std::move(picture));
        });
    }
    // Taken and cleared in one step, before any return below, so that only the first load's entry
    // counts as automatic.
    const bool wasAutomatic = std::exchange(isInitialDataRequest, false);
    const Json& entered = answer["data"]["maps"]["EnterZoneMutation"];
    // A message from the server wins over the entry's data: it is shown, and the zone is not
    // initialized.
    if (answer.IsObject() && answer.Has("message")) {
        GUIManager::instance->ShowNotification(answer["message"].Text());
    } else if (entered.IsObject() && zone != zonesData.end()) {
        zoneController->InitializeZone(zone->second, zoneId, entered);
        return frame.CountAnswer();
    }
    // An automatic entry that fails shows the map instead.
    if (!wasAutomatic) return;
    stage->SetActive(false);
    stagePick->SetActive(true);
    // No zone is entered, so the number goes back to 0. The first load still has to be counted, or
    // the frame would go on waiting for its one answer.
    zoneId = 0;
    frame.CountAnswer();
}

void EventMapController::UnlockZoneFromDetails(const std::string& currentZoneId) {
    if (const auto zone = zonesData.find(currentZoneId); zone != zonesData.end())
        OnEventUnlockStageRequest(*zone->second);
}

void EventMapController::OnEventUnlockStageRequest(const EventMapStageData& eventMapStageData) {
    if (isButtonClicked) return;
    // Diamonds are settled first, then emeralds, and only then is the unlock sent. The amount and
    // the id are copied into the callback, because a map answer may replace the zone's data while
    // a prompt is open.
    PayOrTopUp({Resource::Diamonds, eventMapStageData.zoneUnlockDiamondAmount}, Tests::Diamonds,
               {this, [this, emeralds = eventMapStageData.zoneUnlockEmeraldAmount, id = eventMapStageData.id] {
                    spendingPrompt.CompleteEmeralds(emeralds, {this, [this, id] { UnlockZone(id); }});
                }});
}

void EventMapController::UnlockZone(const std::string& currentZoneId) {
    // Checked again, since the guard is not taken here until the request itself and the prompts
    // may have stayed open for long.
    if (isButtonClicked) return;
    zoneId = ParseInt(currentZoneId).value_or(0);
    WebCom::instance->GraphQLRequest(this, MapsUnlockZone(EventIdNumber(), zoneId),
                                     [this, currentZoneId](const Json&) { OnEventUnlockZoneDone(currentZoneId); },
                                     {.holding = isButtonClicked});
}

/// Whatever the server said: a refusal shows in the answer to entering.
void EventMapController::OnEventUnlockZoneDone(const std::string& unlockedZoneId) {
    GUIManager::instance->UpdatePlayerResources();
    // Lets the zone count as open at once; the next map answer builds its data afresh from the
    // server.
    if (const auto zone = zonesData.find(unlockedZoneId); zone != zonesData.end()) zone->second->isLocked = false;
    OnEventEnterStageRequest(unlockedZoneId);
}

void EventMapController::OnClickBack() {
    if (isButtonClicked) return;
    // The request needs the current `zoneId`, so it is cleared only in OnExitZoneDone.
    WebCom::instance->GraphQLRequest(this, MapsExitZone(EventIdNumber(), zoneId),
                                     [this](const Json&) { OnExitZoneDone(); }, {.holding = isButtonClicked});
}

void EventMapController::OnExitZoneDone() {
    eventsHeader->BackToMainHeader();
    zoneId = 0;
    // Asks for the whole map again, so that what she won or completed in the zone shows in the
    // totals and views.
    GetInitialMapsData();
}

// The tries

void EventMapController::OnResourceTimerFinish() {
    WebCom::instance->GraphQLRequest(this, GetUpdatedResourceTimers(EventIdNumber()),
                                     &EventMapController::GetMapsZonesUpdateTimersRequestDone);
}

void EventMapController::GetMapsZonesUpdateTimersRequestDone(const Json& answer) {
    if (!answer.Has("data")) return;
    // The header takes the new tries first, because the notification is computed from the header's
    // data.
    eventsHeader->UpdateHeaderTimers(MapsOf(answer).At("RefreshFreeTriesMutation"));
    ScheduleEmeraldTriesRechargeNotification();
    if (IsInTheZone()) zoneController->RefreshPricePerSquareTimer();
}

/// When all tries will be back, if that is before the event ends.
void EventMapController::ScheduleEmeraldTriesRechargeNotification() {
    const EventsHeaderData& tries = eventsHeader->data;
    // The next try comes after its own remaining time, and each further one after a full interval.
    // With 2 of 5 tries, 100 seconds left and an interval of 600, that is 100 + 600 * 2 = 1300
    // seconds.
    const int seconds = tries.timeTillFreeTry + timeForEmeraldTryRecharge * (tries.maxFreeTries - tries.freeTries - 1);
    if (seconds < TimeLeftUntilEndOfEvent()) NotificationManager::ScheduleEventMapsRechargeAllTries(seconds, eventId);
}

// Panels

void EventMapController::OpenAllRewards() {
    eventMapAllRewardsPanel->OpenAllRewards(ZonesInOrder(), totalEventRewards, currentOwnedRewards,
                                            std::to_string(zoneId), IsInTheZone());
}

void EventMapController::OpenPreviewPopup(const EventItemThumbView& thumbView) {
    // A copy of the members, so that the color added for the preview does not reach the thumb's
    // own data.
    Json::Object reward = thumbView.data->rawData.Members();
    if (reward.contains("default_color")) {
        const Json color = reward["default_color"];
        reward["color"] = color;
    }
    ItemsPreviewPopup::OpenEventItem(Utilities::MapItemTypeToPreviewEnumType(thumbView.data->type), {Json(reward)});
}

void EventMapController::OpenHelpPopup() {
    helpZonePopup->Show();
}

void EventMapController::OnSnapHelpPopup() {
    // The first snap has no earlier page to deselect. After that the old dot is recolored before
    // the new one, so a snap back to the same page still ends with its dot selected. Pages beyond
    // the last dot color nothing.
    if (!std::exchange(isHelpPopupFirstOpen, false) && lastPageSelectedIndex < std::ssize(imgPageIndexes))
        imgPageIndexes[lastPageSelectedIndex]->SetColor(colorDeselectedIndex);
    lastPageSelectedIndex = helpPopupCellSnapper->index;
    if (lastPageSelectedIndex < std::ssize(imgPageIndexes))
        imgPageIndexes[lastPageSelectedIndex]->SetColor(colorSelectedIndex);
}

} // namespace velmora
