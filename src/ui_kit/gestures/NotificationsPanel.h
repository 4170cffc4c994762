#pragma once

#include "ui_kit/animators/Betweens.h"
#include "ui_kit/gestures/Draggable.h"

namespace velmora {

/// A drawer that slides into view, and can then be pulled open.
class NotificationsPanel : public Component {
public:
    void Show();
    void Hide();
    void Open() { draggable->GoForward(); }
    void Close() { draggable->GoReverse(); }
    void Switch() { draggable->Switch(); }

private:
    PIECE(BetweenPosition, betweenPosition);
    PIECE(Draggable, draggable);
};

} // namespace velmora
