#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/popup/EventsPopupData.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// A pet sold for a limited time, in the events panel.
class EventsPopupLimitedItemView : public Component {
public:
    void Populate(const EventsPopupLimitedData& limitedData);

    EventsPopupLimitedData data;
    Signal<EventsPopupLimitedData> onClick;

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Label, txtName);
    PIECE(Label, txtInfo);
    PIECE(Timer, timer);
    PIECE(PictureView, picture);
};

} // namespace velmora
