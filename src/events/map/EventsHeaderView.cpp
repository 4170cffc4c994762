/*
 * Shows the event's title and countdown, the free tries and the number of rewards owned, and
 * switches between the look for the whole map and that for a single zone. Init stores the event's
 * values in data, and UpdateHeaderTimers later replaces the part about tries. The display methods
 * read data rather than take arguments, so it has to be set before they run. One rewards label
 * serves both looks, and the event's totals stay in data while a zone's count is on show.
 */
#include "events/map/EventsHeaderView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventsHeaderView);

void EventsHeaderView::OnCreate() {
    btnResources->onClick.Connect(this, [this] { OnClickResources(btnResources->node); });
}

void EventsHeaderView::Init(const EventsHeaderData& eventsHeaderData) {
    data = eventsHeaderData;
    goHlgContainerTimer->SetActive(false);
    txtResourceFull->SetActive(false);
    timeTillFreeTry->node->SetActive(false);
    txtEventTimer->StartCountdown(data.timeLeftOfTheEvent, {this, [this] { onEventEnded(); }});
    Translation::SetText(txtEventTitle, data.title);
    ShowRewards(data.allZonesOwnedRewards, data.allZonesTotalRewards);
    StartResourcesTimer(data.timeTillFreeTry);
    ShowTriesState();
    // The flag is read and cleared in one step, so one setting of it lays the icons out once. The
    // layout lights every full icon in use, and UpdateCurrencyTries then corrects them to the real
    // count.
    if (std::exchange(shoouldUpdateResources, false)) {
        LayOutTryIcons();
        UpdateCurrencyTries();
    }
}

// The three values are stored before the calls below, which work from data.
void EventsHeaderView::UpdateHeaderTimers(const Json& timers) {
    data.freeTries = timers.At("emerald_tries_amount").AsInt();
    data.timeTillFreeTry = timers.At("time_until_regenerate_emerald_try").AsInt();
    data.maxFreeTries = timers.At("max_emerald_tries_amount").AsInt();
    StartResourcesTimer(data.timeTillFreeTry);
    ShowTriesState();
    UpdateCurrencyTries();
}

// The tries

/// A countdown that runs keeps its end when new values come.
void EventsHeaderView::StartResourcesTimer(int seconds) {
    // Nothing is awaited at 0 or less, the same limit at which ShowTriesState reports the tries as
    // full.
    if (seconds <= 0 || timeTillFreeTry->IsCounting()) return;
    timeTillFreeTry->StartCountdown(seconds, this, {this, &EventsHeaderView::OnResourcesTimerEnd});
}

// The stored waiting time is not lowered by the countdown, so the look changes when fresh values
// reach UpdateHeaderTimers, not here.
void EventsHeaderView::OnResourcesTimerEnd() {
    ShowTriesState();
    onResourceTimerFinish();
}

void EventsHeaderView::ShowTriesState() {
    // Decided by the waiting time, not by the number of tries: 0 shows the full text, 1 shows the
    // timer.
    const bool isFull = data.timeTillFreeTry < 1;
    txtResourceFull->SetActive(isFull);
    goHlgContainerTimer->SetActive(!isFull);
    timeTillFreeTry->node->SetActive(!isFull);
}

void EventsHeaderView::LayOutTryIcons() {
    for (const Ref<Image>& icon : imgCurrencyResources) icon->node->SetActive(false);
    // Limited by the icons there are: a maximum of 7 with 5 icons shows 5.
    const int shown = std::min<int>(data.maxFreeTries, static_cast<int>(imgCurrencyResources.size()));
    for (int index = 0; index < shown; ++index) {
        imgCurrencyResources[index]->node->SetActive(true);
        // The checked at() throws if there are fewer full icons than plain ones in use, before the
        // unchecked access below.
        imgFullCurrencyResources.at(index)->node->SetActive(true);
        imgFullCurrencyResources[index]->SnapTo(true);
    }
}

/// Those she has are full, the one that is coming back pulses in, and those after it are empty.
void EventsHeaderView::UpdateCurrencyTries() {
    // With a maximum of 5 and 2 tries, icons 0 and 1 are full, 2 pulses, and 3 and 4 are hidden.
    const int shown = std::min<int>(data.maxFreeTries, static_cast<int>(imgFullCurrencyResources.size()));
    for (int index = 0; index < shown; ++index) {
        BetweenAlpha& fill = *imgFullCurrencyResources[index];
        if (index < data.freeTries || data.freeTries >= data.maxFreeTries) {
            fill.node->SetActive(true);
            fill.SnapTo(true);
        } else if (index == data.freeTries) {
            fill.node->SetActive(true);
            fill.Replay(true);
        } else {
            fill.node->SetActive(false);
        }
    }
}

void EventsHeaderView::OnClickResources(Node* target) {
    tooltip->Show(target, TooltipViewData::Below({}, Translate("event_maps_header_resources_tooltip")));
}

// In and out of a zone

void EventsHeaderView::ShowInnerHeader(const EventMapStageData& eventMapData) {
    Translation::SetText(txtZoneTitle, eventMapData.stageName);
    // Changes the label but not data, so BackToMainHeader can bring the event's totals back.
    ShowRewards(eventMapData.ownedZoneItems, eventMapData.totalZoneItems);
    Paint(colorInnerTextHeader);
    txtRewards->SetColor(colorInnerTextHeader);
    goContainerEventTitle->SetActive(false);
    goContainerInTheZoneTitle->SetActive(true);
    imgHeaderBackground->SetColor(innerHeaderColor);
}

// Reverses ShowInnerHeader step by step, so a new change there needs its counterpart here. The
// zone title keeps its text, as its container is hidden.
void EventsHeaderView::BackToMainHeader() {
    ShowRewards(data.allZonesOwnedRewards, data.allZonesTotalRewards);
    goContainerEventTitle->SetActive(true);
    goContainerInTheZoneTitle->SetActive(false);
    Paint(colorMainTextHeader);
    txtRewards->SetColor(colorMainTextHeader);
    imgHeaderBackground->SetColor(mainHeaderColor);
}

// Stores the new count as well as showing it, so it is still there after a visit to a zone.
void EventsHeaderView::UpdateAllRewardsAmount(int currentAllRewards) {
    data.allZonesOwnedRewards = currentAllRewards;
    ShowRewards(data.allZonesOwnedRewards, data.allZonesTotalRewards);
}

// Reads the counts from the shared record, which must be updated before this call.
void EventsHeaderView::UpdateCurrentZoneRewardsAmount(const EventMapStageData& eventMapStageData) {
    ShowRewards(eventMapStageData.ownedZoneItems, eventMapStageData.totalZoneItems);
}

void EventsHeaderView::ShowRewards(int owned, int total) {
    txtRewards->SetText(fmt::format("{}/{}", owned, total));
}

// Leaves out txtRewards, which both callers colour themselves.
void EventsHeaderView::Paint(Color textColor) {
    timeTillFreeTry->TextComponent()->SetColor(textColor);
    txtPlusOne->SetColor(textColor);
    txtResourceFull->SetColor(textColor);
}

} // namespace velmora
