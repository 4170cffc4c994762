#pragma once

#include "engine/ui/Label.h"

namespace velmora {

/// A category button's counter in the mailbox's menu: new of total, and a dot while any is new.
class MainMenuField : public Component {
public:
    void Set(int newMessages, int totalMessages);
    /// The dot keeps its state.
    void SetTotal(int totalMessages);

    /// The category that it counts, by its number.
    PROPERTY(int, type, 0);

private:
    OPTIONAL_PIECE(Node, goNotification);
    OPTIONAL_PIECE(Label, txtMessagesAmount);
};

} // namespace velmora
