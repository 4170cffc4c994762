#include "events/popup/rows/EventsPopupSpecialOfferView.h"

#include <cmath>

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventsPopupSpecialOfferView);

void EventsPopupSpecialOfferView::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(data.id); });
}

void EventsPopupSpecialOfferView::PopulateData(const EventsPopupSpecialOfferData& offer) {
    data = offer;
    Show(data.title, data.typeTranslated.empty() ? Translate("hud_eventspopup_specialOffer_info") : data.typeTranslated,
         "/img/mobile/special-offers/" + data.id + "/thumb.png");
    // It goes once its seconds have run out, also those that the answer gave as a fraction.
    if (data.timeLeft < 0) return node->Destroy();
    GoAfter(static_cast<int>(std::ceil(data.timeLeft)));
}

} // namespace velmora
