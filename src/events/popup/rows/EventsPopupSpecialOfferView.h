#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/popup/EventsPopupData.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// A special offer, in the events panel.
class EventsPopupSpecialOfferView : public Component {
public:
    void PopulateData(const EventsPopupSpecialOfferData& offer);

    EventsPopupSpecialOfferData data;
    Signal<std::string> onClick;

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Label, txtName);
    PIECE(Label, txtInfo);
    PIECE(Timer, timer);
    PIECE(PictureView, picture);
};

} // namespace velmora
