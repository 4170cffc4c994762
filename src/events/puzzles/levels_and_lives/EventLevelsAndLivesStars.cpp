/*
 * Shows one zone's state, label and picture, and emits the zone's number when its button is
 * pressed.
 */
#include "events/puzzles/levels_and_lives/EventLevelsAndLivesStars.h"

namespace velmora {

REGISTER_COMPONENT(EventLevelsAndLivesStars);

void EventLevelsAndLivesStars::OnCreate() {
    // zone_id is read at the click, so a marker set up again reports its latest zone.
    button->onClick.Connect(this, [this] { onClick(zone_id); });
}

void EventLevelsAndLivesStars::Setup(int zoneIndex, int state, const std::string& label) {
    zone_id = zoneIndex;
    starState = state;
    txtNum->SetText(label);
    txtNum->SetActive(true);
    // A state with no picture of that number hides them all.
    for (int each = 0; each < std::ssize(stateColors); ++each) stateColors[each]->SetActive(each == state);
    button->SetInteractable(state == 1);
    activeImage->SetActive(state == 1);
}

} // namespace velmora
