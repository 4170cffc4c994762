/*
 * Paints a zone's cell by its state, loads its picture and passes button clicks on with the cell
 * itself, whose stored id and index tell the listener which zone was chosen.
 */
#include "events/map/rewards/EventMapZoneCellSnapper.h"

#include "events/map/EventMapController.h"

namespace velmora {

REGISTER_COMPONENT(EventMapZoneCellSnapper);

void EventMapZoneCellSnapper::OnCreate() {
    // The button is optional, so a cell without one just shows its zone.
    if (button) button->onClick.Connect(this, [this] { onClick(this); });
}

void EventMapZoneCellSnapper::PopulateData(const EventMapStageData& eventZoneData) {
    currentZoneId = eventZoneData.id;
    currentZoneIndex = eventZoneData.index;
    goCompletedLabel->SetActive(!eventZoneData.isLocked && eventZoneData.completed);
    // Locked outranks completed here, as it does for the label above.
    imgFrameZoneIcon->SetColor(eventZoneData.isLocked    ? colorLockedZone
                               : eventZoneData.completed ? colorCompletedZone
                                                         : colorActiveZone);
    imageHandler->Load(fmt::format(fmt::runtime(thumbLocation), EventMapController::eventId, eventZoneData.index));
}

} // namespace velmora
