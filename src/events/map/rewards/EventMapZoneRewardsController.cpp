/*
 * Runs the panel that shows one zone in detail above a swipeable strip of zone cells and page
 * markers. OpenZoneRewards keeps the zone list and Fill builds the strip from it; a click or a
 * swipe moves the snapper, and OnSnapFinish then selects the zone it stopped at and shows it
 * through PopulateData. Zone indexes count from 1 and strip positions from 0, so the list has to
 * be in index order for cells, markers and details to agree. The unlock and enter buttons close
 * the panel and report the selected zone's id.
 */
#include "events/map/rewards/EventMapZoneRewardsController.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "events/map/rewards/EventMapRewardTexts.h"
#include "events/map/rewards/EventMapZoneCellSnapper.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr float kSmallCell = 0.5f;

} // namespace

REGISTER_COMPONENT(EventMapZoneRewardsController);

void EventMapZoneRewardsController::OnCreate() {
    goBtnUnlock->onClick.Connect(this, &EventMapZoneRewardsController::UnlockZone);
    goBtnEnter->onClick.Connect(this, &EventMapZoneRewardsController::EnterZone);
    cellSnapper->onSnapFinish.Connect(this, &EventMapZoneRewardsController::OnSnapFinish);
    cellSnapper->onSnapping.Connect(this, &EventMapZoneRewardsController::ChangeCellViewScale);
    // The tick's own value is ignored because SetInfoText asks the timer for the seconds left.
    lockTimer->onTick.Connect(this, [this](int) { SetInfoText(); });
}

void EventMapZoneRewardsController::OpenZoneRewards(const std::vector<EventMapStagePtr>& zonesRewards,
                                                    const std::string& currentZoneId) {
    currentEventZones = zonesRewards;
    Open();
    Fill(currentZoneId);
}

void EventMapZoneRewardsController::Fill(const std::string& currentZoneId) {
    // If no zone has the wanted id, the strip goes to the first zone.
    int index = 1;
    for (const EventMapStagePtr& zone : currentEventZones) {
        if (zone->id == currentZoneId) {
            PopulateData(zone);
            index = zone->index;
        }
    }
    containerPageIndexes->DestroyChildren();
    containerZoneCellSnapper->DestroyChildren();
    pageIndexes.clear();
    // The cells were just destroyed, so the reference to the last one snapped to is dropped before
    // new cells come.
    lastSnapTarget = {};
    for (const EventMapStagePtr& zone : currentEventZones) {
        Graphic* marker = Utilities::AddChild(containerPageIndexes, pageIndexTemplate);
        marker->node->SetActive(true);
        marker->SetColor(zone->id == currentZoneId ? colorSelectedIndex : colorDeselectedIndex);
        pageIndexes.emplace_back(marker);
        EventMapZoneCellSnapper* cell = Utilities::AddChild(containerZoneCellSnapper, cellSnapperView);
        cell->node->SetActive(true);
        // Cells start small; ChangeCellViewScale and OnSnapFinish bring the chosen one to full
        // size.
        cell->node->SetScale(Vec2{kSmallCell, kSmallCell});
        cell->PopulateData(*zone);
        cell->onClick.Connect(this, &EventMapZoneRewardsController::OnClickZoneSelection);
    }
    selectedZoneId = currentZoneId;
    SetCurrentZone(index);
    // The circle stays on and the buttons off until PopulateData runs again, as it does when a
    // snap finishes on a known zone.
    goLoadingCircle->SetActive(true);
    goBtnUnlock->SetActive(false);
    goBtnEnter->SetActive(false);
}

void EventMapZoneRewardsController::SetCurrentZone(int currentZoneIndex) {
    // Turns the zone's index into a child position: zone 3 is child 2.
    cellSnapper->DirectlySelectChildByIndex(currentZoneIndex - 1);
}

void EventMapZoneRewardsController::OnClickZoneSelection(Ref<EventMapZoneCellSnapper> zoneCell) {
    // A click on the zone already selected is ignored, but not while there is no zone data to
    // show.
    if (selectedZoneData && zoneCell->currentZoneId == selectedZoneId) return;
    selectedZoneId = zoneCell->currentZoneId;
    SetCurrentZone(zoneCell->currentZoneIndex);
}

void EventMapZoneRewardsController::OnSnapFinish() {
    if (GUIManager::instance->GetPerformance() != Performance::High)
        GUIManager::instance->SetPerformance(Performance::High, 1);
    // Remembered as the cell that has to shrink when the next snap moves away from it.
    lastSnapTarget = cellSnapper->SnapTarget();
    const int position = cellSnapper->index;
    // Position 2 looks for the zone whose index is 3; if there is none, the details stay as they
    // were while the markers still move.
    const auto zone = std::ranges::find_if(
        currentEventZones, [position](const EventMapStagePtr& each) { return each->index == position + 1; });
    if (zone != currentEventZones.end()) {
        selectedZoneId = (*zone)->id;
        PopulateData(*zone);
    }
    for (int index = 0; index < std::ssize(pageIndexes); ++index)
        pageIndexes[index]->SetColor(index == position ? colorSelectedIndex : colorDeselectedIndex);
    // Sets the exact full size, whatever scale the last snapping step left.
    if (lastSnapTarget) lastSnapTarget->SetScale(Vec2{1, 1});
}

/// The cell that is left shrinks as the one that comes grows.
void EventMapZoneRewardsController::ChangeCellViewScale(float time, float snapDuration) {
    // A duration of 0 counts as finished, and the clamp keeps a late step from overshooting the
    // target scale.
    const float t = std::clamp(snapDuration > 0 ? time / snapDuration : 1, 0.0f, 1.0f);
    Node* target = cellSnapper->SnapTarget();
    if (lastSnapTarget && lastSnapTarget != target) {
        // Each step starts from the current scale, not the one at the start of the snap, so the
        // steps compound. From 1, t = 0.2 gives 0.9, and t = 0.4 then gives 0.9 + 0.4 * (0.5 -
        // 0.9) = 0.74; t = 1 lands on 0.5.
        const float s = lastSnapTarget->Scale().x;
        lastSnapTarget->SetScale(Vec2{1, 1} * (s + t * (kSmallCell - s)));
    }
    if (target) {
        const float s = target->Scale().x;
        target->SetScale(Vec2{1, 1} * (s + t * (1 - s)));
    }
}

// The zone shown

void EventMapZoneRewardsController::PopulateData(EventMapStagePtr eventZoneData) {
    selectedZoneData = std::move(eventZoneData);
    const EventMapStageData& zone = *selectedZoneData;
    for (Node* mark : {&*goZoneLocker, &*goCompletedSymbol, &*goEngagedSymbol, &*goContainerAccessIcons})
        mark->SetActive(false);
    goBtnUnlock->SetActive(false);
    goBtnEnter->SetActive(false);
    Translation::SetText(txtZoneTitle, zone.stageName);
    txtZoneRewards->SetText(fmt::format("{}/{}", zone.ownedZoneItems, zone.totalZoneItems));
    txtZoneItemsLabel->node->SetActive(true);
    // Stopped before the state is chosen, so that the previous zone's countdown can't end in
    // ShowUnlocked for this one.
    lockTimer->StopCountdown();
    if (zone.isLocked) {
        goContainerAccessIcons->SetActive(true);
        goZoneLocker->SetActive(true);
        goBtnUnlock->SetActive(true);
        lockTimer->StartCountdown(ParseInt(zone.timeLeftUntilUnlock).value_or(0), this,
                                  {this, &EventMapZoneRewardsController::ShowUnlocked});
    } else {
        // An unlocked zone can be entered even when completed; completion only adds the symbol and
        // its container.
        goBtnEnter->SetActive(true);
        goContainerAccessIcons->SetActive(zone.completed);
        goCompletedSymbol->SetActive(zone.completed);
    }
    // Right-to-left text is set at the end of the frame and its label rebuilt; otherwise the text
    // is set at once.
    if (Layout::IsRightToLeft()) {
        StartRoutine(SetInfoAtEndOfFrame());
    } else {
        SetInfoText();
    }
    EventMapRewardTexts::FillRewards(zone, *containerZoneRewards, *regularRewardTemplate, *containerFinalRewards,
                                     *finalRewardTemplate);
    goLoadingCircle->SetActive(false);
}

void EventMapZoneRewardsController::ShowUnlocked() {
    // Changes the zone data itself, not just the panel, and comes before the text routine because
    // Info reads the flag. The countdown starts only after PopulateData has set selectedZoneData.
    selectedZoneData->isLocked = false;
    goBtnUnlock->SetActive(false);
    goBtnEnter->SetActive(true);
    goZoneLocker->SetActive(false);
    goContainerAccessIcons->SetActive(false);
    StartRoutine(SetInfoAtEndOfFrame());
}

void EventMapZoneRewardsController::SetInfoText() {
    // A tick may find no zone selected, and then the text is left alone.
    if (selectedZoneData)
        Translation::SetText(txtZoneInfo, EventMapRewardTexts::Info(*selectedZoneData, lockTimer->SecondsLeft()));
}

Routine EventMapZoneRewardsController::SetInfoAtEndOfFrame() {
    co_await EndOfFrame();
    SetInfoText();
    Layout::Rebuild(*txtZoneInfo->node);
}

void EventMapZoneRewardsController::UnlockZone() {
    Close();
    // The selection is not cleared by the handlers here, so the id is still at hand after Close
    // has been called.
    if (selectedZoneData) onUnlockZone(selectedZoneData->id);
}

void EventMapZoneRewardsController::EnterZone() {
    Close();
    if (selectedZoneData) onEnterZone(selectedZoneData->id);
}

} // namespace velmora
