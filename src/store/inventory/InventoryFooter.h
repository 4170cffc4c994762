#pragma once

#include "engine/scene/Component.h"
#include "store/inventory/InventoryItemData.h"

namespace velmora {

class BetweenPosition;
class Button;
class Column;
class InventoryItem;
class Label;

/// The sheet that slides up under the inventory's grid to describe the selected item.
class InventoryFooter : public Component {
public:
    void Show(const InventoryItemData& item);
    void Hide();

    PIECE(Button, goConsumeBtn);

private:
    Routine CountDown(InventoryItemData item);

    PIECE(BetweenPosition, tweenFooterPos);
    PIECE(InventoryItem, selectedItemThumb);
    PIECE(Label, txtSelectedItemName);
    PIECE(Label, txtSelectedItemDesc);
    PIECE(Node, goTimerParent);
    PIECE(Label, txtTimer);
    RoutineHandle footerTimerCoroutine;
};

} // namespace velmora
