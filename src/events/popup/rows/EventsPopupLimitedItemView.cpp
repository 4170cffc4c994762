#include "events/popup/rows/EventsPopupLimitedItemView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventsPopupLimitedItemView);

void EventsPopupLimitedItemView::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(data); });
}

void EventsPopupLimitedItemView::Populate(const EventsPopupLimitedData& limitedData) {
    data = limitedData;
    Translation::SetText(txtName, data.title);
    Translation::SetText(txtInfo,
                         data.typeTranslated.empty() ? Translate("hud_eventspopup_limited_info") : data.typeTranslated);
    picture->Load("img/mobile/limited/" + data.id + "/thumb.png");
    if (data.timeLeft > 0) timer->StartCountdown(data.timeLeft, {this, [this] { node->Destroy(); }});
}

} // namespace velmora
