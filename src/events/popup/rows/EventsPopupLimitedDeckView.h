#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/popup/EventsPopupData.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// A lucky-cards deck for a limited time, in the events panel.
class EventsPopupLimitedDeckView : public Component {
public:
    void PopulateData(const EventsPopupLimitedDeckData& deck);

    EventsPopupLimitedDeckData data;
    /// With the deck's id.
    Signal<std::string> onClick;

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Label, txtName);
    PIECE(Label, txtInfo);
    PIECE(Timer, timer);
    PIECE(PictureView, picture);
    PIECE(Node, goFreeTry);
};

} // namespace velmora
