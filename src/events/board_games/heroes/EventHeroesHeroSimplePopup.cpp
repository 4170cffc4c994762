/*
 * Shows a hero's outfit with one of two translated texts, chosen by whether she is beaten; it
 * sends no request and relies on the controller's eventId being set.
 */
#include "events/board_games/heroes/EventHeroesHeroSimplePopup.h"

#include "core/text/Translation.h"
#include "events/board_games/heroes/EventHeroesController.h"
#include "events/board_games/heroes/EventHeroesHeroView.h"

namespace velmora {

REGISTER_COMPONENT(EventHeroesHeroSimplePopup);

void EventHeroesHeroSimplePopup::Show(int heroIndex, bool isDefeated) {
    txtDescription->SetText(Translate(isDefeated ? "event_heroes_alreadydefeatedhero" : "event_heroes_notreachedhero"));
    rawHeroOutfit->Load(EventHeroesHeroView::PicturePath(EventHeroesController::eventId, "outfit", heroIndex));
    popupController->Show();
}

} // namespace velmora
