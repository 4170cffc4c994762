/*
 * Shows one zone as completed, locked or unlocked and passes clicks on its buttons to listeners.
 * PopulateData has to come first, because the state and position methods read the record it
 * stores. It clears the former look and lets ChangeZoneState pick the new one; a locked zone also
 * runs a countdown that ends in the unlocked look.
 */
#include "events/map/EventMapStageView.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "events/map/EventMapController.h"

namespace velmora {

REGISTER_COMPONENT(EventMapStageView);

void EventMapStageView::OnCreate() {
    btnEnter->onClick.Connect(this, [this] { onEnter(this); });
    // Unlocking is not done here: both this button and the details button raise onDetails, and the
    // listener gets the view with its record.
    btnUnlock->onClick.Connect(this, [this] { onDetails(this); });
    btnDetails->onClick.Connect(this, [this] { onDetails(this); });
    lockTimer->onTick.Connect(this, &EventMapStageView::OnLockTick);
}

void EventMapStageView::PopulateData(EventMapStagePtr stageData) {
    data = std::move(stageData);
    // A countdown left from the former record would otherwise put the unlocked look over the new
    // one.
    lockTimer->StopCountdown();
    Translation::SetText(txtZoneTitle, data->stageName);
    // Loaded once per view, so later calls refresh the state without loading again. Event 12 and
    // index 3 give "/img/mobile/events/12/zone-03.jpg".
    if (!hasPicture) {
        hasPicture = true;
        rawImgZone->Load(fmt::format(fmt::runtime(thumbLocation), EventMapController::eventId, data->index));
    }
    btnDetails->SetActive(false);
    btnEnter->SetActive(false);
    btnUnlock->SetActive(false);
    ChangeZoneState();
}

// Height alone is scaled: at a ratio of 0.5, a y of 600 becomes 300 while x stays.
void EventMapStageView::RepositionStageView(float ratioCurrRefHeight) {
    node->SetAnchoredPosition({data->positionX, ratioCurrRefHeight * data->positionY});
    node->SetRotation(data->rotationZ);
}

// Adds to the current position, so two calls with 30 move the view by 60.
void EventMapStageView::OffsetStageViewOnX(float offsetX) {
    node->SetAnchoredPosition(node->AnchoredPosition() + Vec2{offsetX, 0});
}

// Completed wins over locked when a record has both flags set.
void EventMapStageView::ChangeZoneState() {
    if (data->completed) return SetAsCompleted();
    if (data->isLocked) return SetAsLocked();
    SetAsUnlocked();
}

void EventMapStageView::SetAsCompleted() {
    ShowItemsText();
    goZoneLocker->SetActive(false);
    goCompletedSymbol->SetActive(true);
    btnDetails->SetActive(false);
    btnUnlock->SetActive(false);
    btnEnter->SetActive(true);
    Frame(ColorCompletedFrame);
}

void EventMapStageView::SetAsUnlocked() {
    ShowItemsText();
    goZoneLocker->SetActive(false);
    goCompletedSymbol->SetActive(false);
    btnUnlock->SetActive(false);
    btnEnter->SetActive(true);
    Frame(ColorUnlockedFrame);
}

void EventMapStageView::SetAsLocked() {
    goZoneLocker->SetActive(true);
    goCompletedSymbol->SetActive(false);
    btnEnter->SetActive(false);
    btnUnlock->SetActive(true);
    Frame(ColorLockedFrame);
    // Text that does not parse as a number counts as 0 seconds.
    const int seconds = ParseInt(data->timeLeftUntilUnlock).value_or(0);
    // The record stays locked when the time is up: only the look changes, until the map is loaded again.
    lockTimer->StartCountdown(seconds, this, {this, &EventMapStageView::SetAsUnlocked});
    // Fills in the text at once, without relying on the timer's first tick.
    OnLockTick(seconds);
}

// ChangeZoneState does not choose this look. It leaves the locker, the completed symbol and the
// other two buttons as they were.
void EventMapStageView::SetLockedBoyfriendZone() {
    SetInfoText(Translate("event_maps_get_engaged_info"));
    goEngagedSymbol->SetActive(true);
    Frame(ColorLockedFrame);
    btnDetails->SetActive(true);
}

void EventMapStageView::OnLockTick(int secondsLeft) {
    SetInfoText(Translate("event_maps_unlocks_in") + Utilities::GetFormattedRemainingTime(secondsLeft));
}

void EventMapStageView::ShowItemsText() {
    SetInfoText(fmt::format("{}: {}/{}", Translate("event_maps_items"), data->ownedZoneItems, data->totalZoneItems));
}

void EventMapStageView::Frame(Color color) {
    imgFrame->SetColor(color);
    imgLeftBlur->SetColor(color);
}

void EventMapStageView::SetInfoText(const std::string& text) {
    txtInfo->SetText(text);
}

} // namespace velmora
