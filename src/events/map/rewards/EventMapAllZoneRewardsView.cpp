/*
 * Shows one zone as a row: title, item count, state marks, info text and reward thumbs.
 * PopulateData chooses the marks from the zone's flags and, for a locked zone, starts the lock
 * timer, whose ticks rewrite the info text. When the countdown ends, SetAsUnlocked changes both
 * the row and the zone data it holds.
 */
#include "events/map/rewards/EventMapAllZoneRewardsView.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "engine/ui/layout/Layout.h"
#include "events/map/rewards/EventMapRewardTexts.h"

namespace velmora {

REGISTER_COMPONENT(EventMapAllZoneRewardsView);

void EventMapAllZoneRewardsView::OnCreate() {
    lockTimer->onTick.Connect(this, [this](int secondsLeft) {
        Translation::SetText(txtZoneInfo, EventMapRewardTexts::Info(*currentZoneData, secondsLeft));
    });
}

void EventMapAllZoneRewardsView::PopulateData(EventMapStagePtr eventZoneData) {
    currentZoneData = std::move(eventZoneData);
    const EventMapStageData& zone = *currentZoneData;
    // Marks are cleared first so that a refilled row keeps nothing from its former zone; the
    // locker and the completed symbol then exclude each other.
    for (Node* mark : {&*goZoneLocker, &*goCompletedSymbol, &*goEngagedSymbol, &*goContainerAccessIcons})
        mark->SetActive(false);
    Translation::SetText(txtZoneTitle, zone.stageName);
    Translation::SetText(txtZoneRewards, EventMapRewardTexts::Items(zone));
    node->SetActive(true);
    // A countdown left from a former zone would otherwise run on and unlock the new one.
    lockTimer->StopCountdown();
    if (zone.isLocked) {
        goContainerAccessIcons->SetActive(true);
        goZoneLocker->SetActive(true);
        // The time left comes as text; if it can't be parsed, the countdown starts from 0.
        lockTimer->StartCountdown(ParseInt(zone.timeLeftUntilUnlock).value_or(0), this,
                                  {this, &EventMapAllZoneRewardsView::SetAsUnlocked});
    } else if (zone.completed) {
        goContainerAccessIcons->SetActive(true);
        goCompletedSymbol->SetActive(true);
    }
    StartRoutine(SetInfoAtEndOfFrame());
    EventMapRewardTexts::FillRewards(zone, *containerZoneRewards, *regularRewardTemplate, *containerFinalRewards,
                                     *finalRewardTemplate);
}

void EventMapAllZoneRewardsView::SetAsUnlocked() {
    goContainerAccessIcons->SetActive(false);
    goZoneLocker->SetActive(false);
    // Info chooses its words by this flag, so it must change before the routine below writes the
    // text.
    currentZoneData->isLocked = false;
    StartRoutine(SetInfoAtEndOfFrame());
}

Routine EventMapAllZoneRewardsView::SetInfoAtEndOfFrame() {
    co_await EndOfFrame();
    // The seconds are read after the wait, so the text has the timer's value at that moment.
    Translation::SetText(txtZoneInfo, EventMapRewardTexts::Info(*currentZoneData, lockTimer->SecondsLeft()));
    Layout::Rebuild(*node);
}

} // namespace velmora
