#pragma once

#include "engine/ui/Label.h"

namespace velmora {

/// A board in the board event's row of boards: done, the current one, or still to come.
class EventBoardBoardItem : public Component {
public:
    void SetAsCompleted(int boardNumber) { Show(boardNumber, goComplete.Get()); }
    void SetAsCurrent(int boardNumber) { Show(boardNumber, goCurrent.Get()); }
    void SetAsNotCompleted(int boardNumber) { Show(boardNumber, goIncomplete.Get()); }

private:
    void Show(int boardNumber, Node* look);

    PIECE(Label, txtBoarNumber);
    PIECE(Node, goComplete);
    PIECE(Node, goCurrent);
    PIECE(Node, goIncomplete);
    PROPERTY(Color, colorCompleteText, Color::FromBytes(255, 255, 255));
    PROPERTY(Color, colorCurrentText, Color::FromBytes(255, 255, 255));
    PROPERTY(Color, colorIncompleteText, Color::FromBytes(114, 30, 122));
};

} // namespace velmora
