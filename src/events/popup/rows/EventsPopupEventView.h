#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/popup/EventsPopupData.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// A running event in the events panel. It goes when its time is up.
class EventsPopupEventView : public Component {
public:
    void PopulateData(const EventsPopupEventData& data);
    /// The dice event's "available_nft_tokens": `args` has "remaining".
    void UpdateNftCounter(const Json& args);

    /// As the answer gave it; the countdown does not change it.
    EventsPopupEventData data;
    Signal<Ref<EventsPopupEventView>> onClick;
    PIECE(Button, button);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ListenForTokens();

    void ShowDescription();

    PIECE(Label, txtName);
    PIECE(Label, txtInfo);
    PIECE(Node, goDescription);
    PIECE(Label, txtDescription);
    PIECE(Timer, timer);
    PIECE(PictureView, picture);
    PIECE(Node, goFreeTry);
    PIECE(Node, goNft);
    PIECE(Label, txtNft);
};

} // namespace velmora
