/*
 * Fills a deck's row through the shared timed row and reports a tap with the deck's id.
 */
#include "events/popup/rows/EventsPopupLimitedDeckView.h"

namespace velmora {

REGISTER_COMPONENT(EventsPopupLimitedDeckView);

void EventsPopupLimitedDeckView::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(data.id); });
}

void EventsPopupLimitedDeckView::PopulateData(const EventsPopupLimitedDeckData& deck) {
    data = deck;
    Show(data.title, data.typeTranslated,
         data.thumbUrl.empty() ? "/img/mobile/lucky-cards/" + data.id + "/thumb.webp" : data.thumbUrl);
    goFreeTry->SetActive(data.hasFreeTry);
    // Without seconds left no countdown starts, and the row stays.
    if (data.timeLeft > 0) GoAfter(data.timeLeft);
}

} // namespace velmora
