#include "events/popup/rows/EventsPopupLimitedDeckView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventsPopupLimitedDeckView);

void EventsPopupLimitedDeckView::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(data.id); });
}

void EventsPopupLimitedDeckView::PopulateData(const EventsPopupLimitedDeckData& deck) {
    data = deck;
    Translation::SetText(txtName, data.title);
    Translation::SetText(txtInfo, data.typeTranslated);
    goFreeTry->SetActive(data.hasFreeTry);
    picture->Load(data.thumbUrl.empty() ? "/img/mobile/lucky-cards/" + data.id + "/thumb.webp" : data.thumbUrl);
    if (data.timeLeft > 0) timer->StartCountdown(data.timeLeft, {this, [this] { node->Destroy(); }});
}

} // namespace velmora
