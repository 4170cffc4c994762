/*
 * Shows a board's number in one of three looks: the setters pass Show one of the item's own nodes,
 * and comparing pointers with it picks both the visible node and the text colour.
 */
#include "events/board_games/board/EventBoardBoardItem.h"

namespace velmora {

REGISTER_COMPONENT(EventBoardBoardItem);

void EventBoardBoardItem::Show(int boardNumber, Node* look) {
    txtBoarNumber->SetText(std::to_string(boardNumber));
    goComplete->SetActive(look == goComplete.Get());
    goCurrent->SetActive(look == goCurrent.Get());
    goIncomplete->SetActive(look == goIncomplete.Get());
    txtBoarNumber->SetColor(look == goComplete.Get()  ? colorCompleteText
                            : look == goCurrent.Get() ? colorCurrentText
                                                      : colorIncompleteText);
}

} // namespace velmora
