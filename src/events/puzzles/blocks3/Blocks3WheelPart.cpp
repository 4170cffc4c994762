/*
 * Fills one sector of the wheel from its zone; a completed zone shows its picture and returns
 * early, so the hidden counts keep their earlier text.
 */
#include "events/puzzles/blocks3/Blocks3WheelPart.h"

namespace velmora {

REGISTER_COMPONENT(Blocks3WheelPart);

void Blocks3WheelPart::PopulateData(const Json& zone) {
    zoneId = zone.TryGetString("zone_id");
    const bool isCompleted = zone.TryGetString("completed") == "1";
    imageComplete->SetActive(isCompleted);
    objContent->SetActive(!isCompleted);
    if (isCompleted) return;
    txtCollected->SetText(zone.TryGetString("rewards_taken"));
    txtTotalNeeded->SetText(zone.TryGetString("rewards_total"));
}

} // namespace velmora
