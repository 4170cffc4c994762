/*
 * Builds the texts and reward thumbs that the zone row and the zone rewards panel share, so both
 * describe a zone alike. The text functions only read the zone and return strings, while
 * FillRewards empties the two containers it is given and refills them from the templates.
 */
#include "events/map/rewards/EventMapRewardTexts.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "events/map/EventMapController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora::EventMapRewardTexts {

std::string Items(const EventMapStageData& zone) {
    return fmt::format("{}: {}/{}", Translate("event_maps_items"), zone.ownedZoneItems, zone.totalZoneItems);
}

std::string Info(const EventMapStageData& zone, int lockSecondsLeft) {
    // Completed is tested before locked, so a zone with both flags reads as collected and
    // lockSecondsLeft goes unused.
    if (zone.completed) return Translate("event_maps_all_collected_info");
    if (zone.isLocked)
        return Translate("event_maps_unlocks_in") + " " + Utilities::GetFormattedRemainingTime(lockSecondsLeft);
    return Translate("event_maps_collect_items_info");
}

namespace {

EventItemThumbView* AddThumb(Node& container, const EventItemThumbView& pattern) {
    EventItemThumbView* thumb = Utilities::AddChild(&container, pattern.node)->Get<EventItemThumbView>();
    thumb->node->SetActive(true);
    // The handler looks the map controller up at the moment of the click, and a click without one
    // does nothing.
    thumb->onClick.Connect(thumb, [](Ref<EventItemThumbView> view) {
        if (EventMapController::instance) EventMapController::instance->OpenPreviewPopup(*view);
    });
    return thumb;
}

} // namespace

void FillRewards(const EventMapStageData& zone, Node& regular, const EventItemThumbView& regularTemplate, Node& final,
                 const EventItemThumbView& finalTemplate) {
    // Both containers are emptied first, since the same row or panel can be filled repeatedly and
    // old thumbs would stay beside the new.
    regular.DestroyChildren();
    final.DestroyChildren();
    for (const auto& [id, reward] : zone.regularRewards) AddThumb(regular, regularTemplate)->PopulateData(reward, true);
    Layout::Rebuild(regular);
    for (const auto& [id, reward] : zone.finalRewards) {
        EventItemThumbView* thumb = AddThumb(final, finalTemplate);
        thumb->PopulateData(reward, false);
        // A final reward is marked collected when its counts match: 3 of 3 is marked, 2 of 3 is
        // not.
        thumb->SetCollectedStatus(reward->collected == reward->neededToCollect);
    }
    Layout::Rebuild(final);
}

} // namespace velmora::EventMapRewardTexts
