/*
 * Opens the scene, loads its state and runs the machine from which she travels to a zone.
 * RequestData learns the zones and whether she is in one, and LoadCurrentState then asks for
 * either the zone or the machine. Travelling pays, enters, and requests the zone, whose first
 * answer plays the animation that swaps the machine for the grid. The flag isLadyAlreadyInZone
 * steers this path, and teleportZones supplies the titles to both screens.
 */
#include "events/board_games/teleport/EventTeleportController.h"

#include "avatar/models/BasicModelController.h"
#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "events/board_games/teleport/EventTeleportClickItemView.h"
#include "events/board_games/teleport/EventTeleportZoneView.h"
#include "events/model/EventScene.h"
#include "shell/GUIManager.h"
#include "shell/loading/LoadingSparkleController.h"

namespace velmora {
namespace {

constexpr char kGetData[] = "event/teleport/get/data";

} // namespace

REGISTER_COMPONENT(EventTeleportController);

void EventTeleportController::OnCreate() {
    // The grid's cells reach the scene through this pointer, for their pictures and their taps.
    instance = this;
    openMenuButton->onClick.Connect(this, &EventTeleportController::OnClickOpenMenu);
    closeMenuButton->onClick.Connect(this, &EventTeleportController::OnClickCloseMenu);
    travelButton->onClick.Connect(this, &EventTeleportController::OnClickTravel);
    btnExitZone->onClick.Connect(this, &EventTeleportController::OnExitZoneClick);
    // While the exit button is visible, going back asks about leaving the zone instead of leaving
    // the event.
    frame.LeaveInsideOnBack([this] { return btnExitZone->node->IsActiveInTree(); },
                            {this, &EventTeleportController::OnExitZoneClick});
    btnHelp->onClick.Connect(this, [this] { helpPopup->Show(); });
    btnTakeFinalReward->onClick.Connect(this, &EventTeleportController::OnClickTakeFinalReward);
    rewardsDrawer->onThumbClick.Connect(this, &EventTeleportController::OnItemThumbClick);

    // Without an adopted event the id keeps its previous value.
    eventId = frame.Adopt(eventType, EventGameFrame::Countdown::Kept).value_or(eventId);
}

void EventTeleportController::OnDetach() {
    // Cleared only if it still points here, so a newer scene that has already registered itself is
    // not lost.
    if (instance == this) instance = {};
}

void EventTeleportController::OnStarted() {
    finalRewardPopup->onHide.Connect(this, &EventTeleportController::OnClickTakeFinalReward);
    frame.Start({.art = dynamicTexturesHandler,
                 .countedAnswers = TELEPORT_ON_START_MANDATORY_DATA_REQUESTS_COUNT,
                 .requestAfterArt = true,
                 .performance = Performance::High},
                {this, &EventTeleportController::RequestData});
    EndWithTheEvent();
}

/// Once the event is over nothing of it can be played: she is told so, and goes home.
void EventTeleportController::EndWithTheEvent() {
    if (frame.EventId().empty()) return;
    // The added 1 puts the notice just after the end instead of right on it.
    After(frame.TimeLeftUntilEndOfEvent() + 1, [] { EventScene::ShowInactive(); });
}

const Image* EventTeleportController::CellPicture(int state) const {
    // A state without a picture gives null, and the cell then keeps the picture it has.
    return state >= 0 && state < std::ssize(ClickItemsStates) ? ClickItemsStates[state].Get() : nullptr;
}

void EventTeleportController::AdvanceLoading() {
    // A normal opening comes here twice: for get/data, and then for get/zone or get/machine.
    frame.CountAnswer();
}

void EventTeleportController::LeaveIfLoading(const Json& answer) {
    // A failed answer closes the scene only during the opening; later the screen stays as it is.
    if (frame.IsLoading()) frame.LeaveAfterFailedFirstAnswer(answer);
}

// The data and the state

void EventTeleportController::RequestData() {
    WebCom::instance->Request(this, kGetData, {}, &EventTeleportController::OnEventGetDataResponse);
}

void EventTeleportController::OnEventGetDataResponse(const Json& answer) {
    // Both fields are checked here because the code below reads them without further tests.
    const bool isReadable = answer.IsObject() && answer["zones"].IsObject() && answer["zone"].IsNumber();
    if (IsRefusal(answer) || !isReadable) {
        if (frame.IsLoading()) return frame.LeaveAfterFailedFirstAnswer(answer);
        return NotifyMessage(answer);
    }
    isLadyAlreadyInZone = answer.At("zone").AsInt() != TELEPORT_LADY_NOT_IN_ZONE_ID;
    if (isLadyAlreadyInZone) {
        objTeleport->SetActive(false);
        objGame->SetActive(true);
        GUIManager::instance->SetPerformance(Performance::Optimized);
    } else {
        ShowMachine();
        ladyLoadingSparkleController->SetActive(true);
        // Connected before the load starts, so that a picture available at once still ends the
        // sparkle.
        ladyController->onImageLoaded = {this, [this] { ladyLoadingSparkleController->Exit(); }};
        ladyController->LoadMyLady();
        ladyContainer->ResetToBeginning();
        ladyContainer->PlayForward();
    }
    AdvanceLoading();
    // The titles must be in place before the next answer arrives, since both the zone's header and
    // the machine's list look them up.
    ParseZonesData(answer["zones"]);
    LoadCurrentState();
}

void EventTeleportController::ParseZonesData(const Json& zones) {
    teleportZones.clear();
    for (const auto& [key, zone] : zones.Members()) {
        EventTeleportZoneData data = EventTeleportZoneData::Parse(zone);
        // Stored under the zone's own id, not the member's key; if two zones share an id, the
        // later one replaces the earlier.
        teleportZones[data.id] = std::move(data);
    }
}

void EventTeleportController::LoadCurrentState() {
    if (isLadyAlreadyInZone) {
        WebCom::instance->Request(this, "event/teleport/get/zone", {},
                                  &EventTeleportController::OnEventGetZoneResponse);
    } else {
        WebCom::instance->Request(this, "event/teleport/get/machine", {},
                                  &EventTeleportController::OnEventGetTeleportResponse);
    }
}

// The machine

/// The machine, with both countdowns of a zone stopped: a zone that she has left cannot run out.
void EventTeleportController::ShowMachine() {
    StopCountdowns();
    objTeleport->SetActive(true);
    objMenu->SetActive(true);
    objGame->SetActive(false);
    GUIManager::instance->SetPerformance(Performance::High);
}

void EventTeleportController::StopCountdowns() {
    // Zero stands for no deadline, which UpdatePricePerSquare relies on to hide the timer.
    timeLeft = 0;
    timeToNext = 0;
    isTimeLeftActive = false;
    isTimeToNextActive = false;
    txtTimeLeft->StopCountdown();
    txtHelpPopupTimeLeft->StopCountdown();
    txtTimeToNext->StopCountdown();
}

void EventTeleportController::OnEventGetTeleportResponse(const Json& answer) {
    if (!answer.IsObject() || IsRefusal(answer)) return LeaveIfLoading(answer);
    travelPrice = answer["travelPrice"].Text();
    travelButton->Show({Resource::Diamonds, ParseInt(travelPrice).value_or(0)});
    zoneItemsContent->DestroyChildren();
    teleportZonesItems.clear();
    // The list is built anew, so the old choice is dropped: 0 means none, and the travel button
    // stays off until OnZoneItemClick.
    currentlySelectedZoneId = 0;
    travelButton->SetInteractable(false);
    const Json& statistics = answer["zonesRewardsStatistics"];
    if (statistics.IsObject()) {
        for (const auto& [key, counts] : statistics.Members()) {
            const int zoneId = ParseInt(key).value_or(0);
            const auto zone = teleportZones.find(zoneId);
            EventTeleportZoneView* view = Utilities::AddChild(zoneItemsContent, zoneItemPrefab);
            view->node->SetActive(true);
            // A zone missing from teleportZones is still listed, with an empty title.
            view->Populate(zoneId, zone == teleportZones.end() ? "" : zone->second.title, counts.TryGetInt("owned"),
                           counts.TryGetInt("all"));
            teleportZonesItems[zoneId] = view;
        }
    }
    AdvanceLoading();
}

void EventTeleportController::OnClickOpenMenu() {
    openMenuButton->SetActive(false);
    closeMenuButton->SetActive(true);
    menuPanel->SetActive(true);
}

void EventTeleportController::OnClickCloseMenu() {
    openMenuButton->SetActive(true);
    closeMenuButton->SetActive(false);
    menuPanel->SetActive(false);
}

void EventTeleportController::OnZoneItemClick(int zoneId) {
    // A completed zone is left as it is when another is chosen; only an uncompleted one loses its
    // selection.
    if (const auto previous = teleportZonesItems.find(currentlySelectedZoneId);
        previous != teleportZonesItems.end() && previous->second && !previous->second->isZoneCompleted)
        previous->second->Select(false);
    currentlySelectedZoneId = zoneId;
    if (const auto chosen = teleportZonesItems.find(zoneId); chosen != teleportZonesItems.end() && chosen->second)
        chosen->second->Select(true);
    travelButton->SetInteractable(true);
}

void EventTeleportController::OnClickTravel() {
    if (isButtonClicked || currentlySelectedZoneId == 0) return;
    const int price = ParseInt(travelPrice).value_or(0);
    PayOrTopUp({Resource::Diamonds, price}, Tests::Diamonds,
               {this, [this, price, zone = currentlySelectedZoneId] {
                    WebCom::instance->Request(
                        this, "event/teleport/enter/zone", {{"zone", std::to_string(zone)}},
                        [this, price](const Json& answer) { OnEventEnterZoneResponse(answer, price); },
                        {.holding = isButtonClicked});
                }});
}

void EventTeleportController::OnEventEnterZoneResponse(const Json& answer, int price) {
    if (IsRefusal(answer)) {
        // With a price of 100 and 40 diamonds the dialog is told 60.
        if (IsNotEnoughCredits(answer))
            return GUIManager::instance->ShowNotEnoughtDiamonds(price - PlayerData.diamonds);
        return GUIManager::instance->ShowNotification(Translate(answer["message"].Text()));
    }
    GUIManager::instance->UpdatePlayerResources();
    OnClickCloseMenu();
    // isLadyAlreadyInZone is still false here, and that is how OnEventGetZoneResponse knows to
    // play the travel animation.
    WebCom::instance->Request(this, "event/teleport/get/zone", {}, &EventTeleportController::OnEventGetZoneResponse);
}

// Animations

void EventTeleportController::SetCirclesDuration(float seconds) {
    backCircle->Duration = seconds;
    frontCircle->Duration = seconds;
}

void EventTeleportController::PlayTeleportAnimation() {
    SetCirclesDuration(0.2f);
    ladyContainer->Duration = 0.5f;
    ladyContainer->Delay = 1;
    ladyContainer->ResetToEnd();
    ladyContainer->PlayReverse();
    teleportLadyReplaceImage->Duration = 0.5f;
    teleportLadyReplaceImage->Delay = 1.5f;
    teleportLadyReplaceImage->ResetToBeginning();
    // Handlers left from an earlier run would fire along with the one connected next.
    teleportLadyReplaceImage->ClearOnFinishEvents();
    teleportLadyReplaceImage->OnFinish.Connect(this, [this] {
        // The flash has come; it fades again, and then the zone shows.
        After(0, [this] {
            // Run through After, this does not change the handlers while OnFinish is still calling
            // them. The fade needs its own handler, or its end would start another fade.
            teleportLadyReplaceImage->ClearOnFinishEvents();
            teleportLadyReplaceImage->OnFinish.Connect(this, &EventTeleportController::OnFinishTeleportationAnimation);
            teleportLadyReplaceImage->Delay = 0.2f;
            teleportLadyReplaceImage->PlayReverse();
        });
    });
    teleportLadyReplaceImage->PlayForward();
}

void EventTeleportController::OnFinishTeleportationAnimation() {
    teleportLadyReplaceImage->ClearOnFinishEvents();
    // The machine is hidden only now, because the animation plays on it.
    objTeleport->SetActive(false);
    objGame->SetActive(true);
    GUIManager::instance->SetPerformance(Performance::Optimized);
}

void EventTeleportController::ShowTeleport() {
    objTeleport->SetActive(true);
    PlayShowLadyAnimation();
    // Undoes the fast 0.2 second circles set for the journey.
    SetCirclesDuration(1.5f);
}

void EventTeleportController::PlayShowLadyAnimation() {
    // Duration and delay are set again each time, because PlayTeleportAnimation leaves 0.5 and 1
    // on the same animation.
    ladyContainer->Duration = 3;
    ladyContainer->Delay = 0;
    ladyContainer->ResetToBeginning();
    ladyContainer->PlayForward();
}

} // namespace velmora
