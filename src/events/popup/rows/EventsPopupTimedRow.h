#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// What the events panel's rows for a limited time share: a button, a name and a line below it, a picture, and a
/// countdown at whose end the row goes.
class EventsPopupTimedRow : public Component {
protected:
    void Show(const std::string& name, const std::string& info, const std::string& picturePath);
    /// The row goes once `seconds` have run out.
    void GoAfter(int seconds);

    PIECE(Button, button);

private:
    PIECE(Label, txtName);
    PIECE(Label, txtInfo);
    PIECE(Timer, timer);
    PIECE(PictureView, picture);
};

} // namespace velmora
