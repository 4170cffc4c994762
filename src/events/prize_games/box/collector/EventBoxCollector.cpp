/*
 * Asks the server for the box event's state, then rolls at each scene load whether to lay one
 * collectable item over the scene. A tap either has the server collect it or, with nothing left to
 * find, opens the popup that says so. The count in EventBoxData and showsWithoutAbleToCollect
 * together decide which of the two happens and whether later scenes may get an item. Whatever a
 * scene received is removed when the next one loads.
 */
#include "events/prize_games/box/collector/EventBoxCollector.h"

#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/TutorialData.h"
#include "engine/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "events/prize_games/box/EventBoxRules.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxCollector);

void EventBoxCollector::Initiate() {
    WebCom::instance->Request(this, "event/box/get/data", {}, &EventBoxCollector::OnData);
}

void EventBoxCollector::OnDestroy() {
    ClearScreen();
}

void EventBoxCollector::OnData(const Json& answer) {
    if (answer.TryGetString("status") == "0" || !answer.IsObject()) return;
    EventBoxData.eventId = answer.TryGetString("eventId");
    const Json& data = answer["data"];
    EventBoxData.boxCurrencyAmount = data.IsObject() && data.Has("items") ? data.TryGetInt("items") : 0;
    // Connected only after an accepted answer, so a refused one leaves every scene without items.
    Scenes::Current().onLoaded.Connect(this, &EventBoxCollector::OnSceneLoaded);
}

void EventBoxCollector::OnSceneLoaded(const std::string& scene) {
    ClearScreen();
    if (!MayPlaceItem(scene)) return;
    // The eligibility checks and the draw are done before the delay; PlaceItem itself checks only
    // that the container still exists.
    After(0.15, [this] { PlaceItem(); });
}

bool EventBoxCollector::MayPlaceItem(const std::string& scene) const {
    if (!EventBoxRules::MayShowOverScene(scene)) return false;
    // As notices and gifts do, it waits out the whole first play, not only the moments when its overlay shows.
    if (PlayerData.level < TutorialData.UnlockAtLevel("Events") || Ports::tutorial->IsActive()) return false;
    if (EventBoxData.endOfEventSinceAppStartTime <= SecondsSinceStart()) return false;
    // An empty count still lets an item through while a showing without currency remains.
    if (EventBoxData.boxCurrencyAmount <= 0 && showsWithoutAbleToCollect < 1) return false;
    return Random::Range(1, showObjectOneIn) == 1;
}

void EventBoxCollector::PlaceItem() {
    if (!itemContainer) return;
    eventBoxCollectorItem =
        Templates::Create<EventBoxCollectorItem>(EventBoxCollectorItem::kTemplate, itemContainer.Get());
    if (eventBoxCollectorItem) eventBoxCollectorItem->Show(*itemContainer, {this, &EventBoxCollector::OnItemClicked});
}

void EventBoxCollector::OnItemClicked(Ref<EventBoxCollectorItem> item) {
    if (isButtonClicked) return;
    if (EventBoxData.boxCurrencyAmount != 0) {
        WebCom::instance->Request(this, "event/box/collect/target", {},
                                  [this, item](const Json& answer) { OnCollected(item, answer); },
                                  {.holding = isButtonClicked});
        return;
    }
    if (item) item->node->Destroy();
    if (const Ref popup = CreatePopup()) popup->ShowNotCollected();
    // From 1 this reaches 0, and MayPlaceItem then refuses items while the count is empty.
    --showsWithoutAbleToCollect;
}

void EventBoxCollector::OnCollected(Ref<EventBoxCollectorItem> item, const Json& answer) {
    if (!IsAccepted(answer)) return;
    // The comparison sees the count before the decrement: collecting the last piece takes 1 to 0
    // and grants one more showing to announce it.
    if (EventBoxData.boxCurrencyAmount-- == 1) showsWithoutAbleToCollect = 1;
    // A scene change may have removed the item while the request was under way; the count and the
    // popup do not depend on it.
    if (item) item->node->Destroy();
    if (const Ref popup = CreatePopup()) popup->ShowCollected(answer.TryGetString("message"));
}

Ref<EventBoxCollectorPopup> EventBoxCollector::CreatePopup() {
    if (!popupContainer) return {};
    eventBoxCollectorPopup =
        Templates::Create<EventBoxCollectorPopup>(EventBoxCollectorPopup::kTemplate, popupContainer.Get());
    return eventBoxCollectorPopup;
}

void EventBoxCollector::ClearScreen() {
    if (eventBoxCollectorItem) eventBoxCollectorItem->node->Destroy();
    if (eventBoxCollectorPopup) eventBoxCollectorPopup->node->Destroy();
    eventBoxCollectorItem = {};
    eventBoxCollectorPopup = {};
}

} // namespace velmora
