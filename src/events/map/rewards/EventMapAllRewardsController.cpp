/*
 * Fills and opens the panel that lists each zone's rewards beneath the event's total progress.
 * OpenAllRewards sets the bar and the amount, opens the panel and hands the zones to
 * PopulateRewards, which adds a row per zone and files it in rewardsViews by zone id. A layout
 * rebuild follows at the end of the frame.
 */
#include "events/map/rewards/EventMapAllRewardsController.h"

#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "events/map/rewards/EventMapAllZoneRewardsView.h"

namespace velmora {

REGISTER_COMPONENT(EventMapAllRewardsController);

void EventMapAllRewardsController::OnCreate() {
    onFinishHide.Connect(this, [this] { rewardsViews.clear(); });
}

void EventMapAllRewardsController::OpenAllRewards(const std::vector<EventMapStagePtr>& zonesRewards, int totalRewards,
                                                  int currentRewards, const std::string& currentZoneId,
                                                  bool inTheZone) {
    // Without the cast 3 of 12 would divide as integers to 0 instead of 0.25; a total of 0 leaves
    // the bar empty rather than dividing by it.
    imgProgressBar->SetValue(totalRewards > 0 ? static_cast<float>(currentRewards) / totalRewards : 0);
    txtRewardsAmount->SetText(fmt::format("{}/{}", currentRewards, totalRewards));
    Open();
    PopulateRewards(zonesRewards, currentZoneId, inTheZone);
}

void EventMapAllRewardsController::PopulateRewards(const std::vector<EventMapStagePtr>& zonesRewards,
                                                   const std::string& currentZoneId, bool inTheZone) {
    for (const auto& [id, row] : std::exchange(rewardsViews, {})) {
        if (row) row->node->DestroyNow();
    }
    for (const EventMapStagePtr& zone : zonesRewards) {
        EventMapAllZoneRewardsView* row = Utilities::AddChild(trContainerZoneRewards, zoneRewardsView);
        row->PopulateData(zone);
        rewardsViews[zone->id] = row;
    }
    // The contains check matters: operator[] on an unknown id would insert an empty reference,
    // which would then be dereferenced.
    if (inTheZone && rewardsViews.contains(currentZoneId)) rewardsViews[currentZoneId]->node->SetAsFirstSibling();
    StartRoutine(RebuildAtEndOfFrame());
}

Routine EventMapAllRewardsController::RebuildAtEndOfFrame() {
    // The rows write their info text at the end of the frame as well, so a rebuild made at once
    // would measure them without it.
    co_await EndOfFrame();
    Layout::Rebuild(*trContainerZoneRewards);
}

} // namespace velmora
