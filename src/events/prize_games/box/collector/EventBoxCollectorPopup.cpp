/*
 * Shows one of two halves of the same popup, the piece just collected or the notice that nothing
 * is left, and leads on to the box event. Each way of showing switches both halves and loads its
 * pictures before the popup appears. The pictures and the jump to the box rely on the event id
 * already being in EventBoxData.
 */
#include "events/prize_games/box/collector/EventBoxCollectorPopup.h"

#include "core/state/EventsData.h"
#include "core/state/ServerTime.h"
#include "events/model/EventScene.h"
#include "events/prize_games/box/EventBoxController.h"
#include "events/prize_games/box/collector/EventBoxArt.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxCollectorPopup);

void EventBoxCollectorPopup::OnCreate() {
    btnEventThumb->onClick.Connect(this, &EventBoxCollectorPopup::OnClickEventThumb);
    btnToTheBox->onClick.Connect(this, &EventBoxCollectorPopup::OnClickEventThumb);
    // Only this button closes the popup here; the other two open the event's scene.
    btnOk->onClick.Connect(this, [this] { popupController->HideAndDestroy(); });
}

void EventBoxCollectorPopup::ShowCollected(const std::string& description) {
    collected->SetActive(true);
    notCollected->SetActive(false);
    rawCurrencyThumb->Load(EventBoxArt::Path("collected-currency.png"));
    rawEventThumb->Load(EventBoxArt::Path("thumb.png"));
    txtDescription->SetText(description);
    popupController->Show();
}

void EventBoxCollectorPopup::ShowNotCollected() {
    collected->SetActive(false);
    notCollected->SetActive(true);
    rawBoxCurrencyThumb->Load(EventBoxArt::Path("box-currency.png"));
    rawCollectedCurrencyThumb->Load(EventBoxArt::Path("collected-currency.png"));
    rawEventThumb->Load(EventBoxArt::Path("thumb.png"));
    popupController->Show();
}

/// The box's scene takes only the event that it is told of, so it is told here, with the time that is left.
void EventBoxCollectorPopup::OnClickEventThumb() {
    // The fraction of a second is dropped, so 12.9 left becomes 12, and an event already over
    // passes 0 instead of a negative time.
    const int timeLeft = std::max(0, static_cast<int>(EventBoxData.endOfEventSinceAppStartTime - SecondsSinceStart()));
    EventScene::Open(EventBoxData.eventId, EventBoxController::kType, timeLeft);
}

} // namespace velmora
