/*
 * Fills a pet's row through the shared timed row, with a general line where the type has no
 * translation.
 */
#include "events/popup/rows/EventsPopupLimitedItemView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventsPopupLimitedItemView);

void EventsPopupLimitedItemView::OnCreate() {
    // Passes the whole record, read at the tap.
    button->onClick.Connect(this, [this] { onClick(data); });
}

void EventsPopupLimitedItemView::Populate(const EventsPopupLimitedData& limitedData) {
    data = limitedData;
    Show(data.title, data.typeTranslated.empty() ? Translate("hud_eventspopup_limited_info") : data.typeTranslated,
         "img/mobile/limited/" + data.id + "/thumb.png");
    if (data.timeLeft > 0) GoAfter(data.timeLeft);
}

} // namespace velmora
