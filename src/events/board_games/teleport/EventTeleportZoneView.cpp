/*
 * Draws one row of the machine's zone list and passes a press on to the scene through
 * `EventTeleportController::instance`. `Populate` fills the row and settles whether the zone can
 * still be chosen; after that `Select` only changes the highlight and the text colour.
 */
#include "events/board_games/teleport/EventTeleportZoneView.h"

#include <fmt/format.h>

#include "core/text/Translation.h"
#include "events/board_games/teleport/EventTeleportController.h"

namespace velmora {

REGISTER_COMPONENT(EventTeleportZoneView);

void EventTeleportZoneView::OnCreate() {
    button->onClick.Connect(this, &EventTeleportZoneView::OnClick);
}

std::string EventTeleportZoneView::CountText(int owned, int all, bool isRightToLeft) {
    // The two numbers are swapped in the string itself for a right-to-left language.
    return isRightToLeft ? fmt::format("{}/{}", all, owned) : fmt::format("{}/{}", owned, all);
}

void EventTeleportZoneView::Populate(int id, const std::string& name, int owned, int all) {
    zoneId = id;
    txtZoneName->SetText(name);
    txtAmount->SetText(CountText(owned, all, Translation::isRTL));
    // Equal counts complete the zone, so a zone with no rewards, 0 of 0, is completed too.
    isZoneCompleted = owned == all;
    goCompleted->SetActive(isZoneCompleted);
    button->SetInteractable(!isZoneCompleted);
    if (isZoneCompleted) return ColorTexts(CompletedColor);
    // An open zone starts unselected, which also resets the highlight of a row that is filled
    // again.
    Select(false);
}

void EventTeleportZoneView::Select(bool isSelected) {
    goSelected->SetActive(isSelected);
    ColorTexts(isSelected ? SelectedColor : NotSelectedColor);
}

void EventTeleportZoneView::ColorTexts(Color color) {
    txtZoneName->SetColor(color);
    txtAmount->SetColor(color);
}

void EventTeleportZoneView::OnClick() {
    if (const Ref<EventTeleportController> scene = EventTeleportController::instance) scene->OnZoneItemClick(zoneId);
}

} // namespace velmora
