#pragma once

#include "engine/scene/Component.h"
#include "store/inventory/InventoryItemData.h"

namespace velmora {

class BetweenPosition;
class Button;
class InventoryItem;
class Label;
class Timer;

/// The sheet that slides up under the inventory's grid to describe the selected item.
class InventoryFooter : public Component {
public:
    void Show(const InventoryItemData& item);
    void Hide();

    PIECE(Button, goConsumeBtn);

private:
    void Fill(const InventoryItemData& item);

    PIECE(BetweenPosition, tweenFooterPos);
    PIECE(InventoryItem, selectedItemThumb);
    PIECE(Label, txtSelectedItemName);
    PIECE(Label, txtSelectedItemDesc);
    PIECE(Node, goTimerParent);
    PIECE(Timer, txtTimer);
};

} // namespace velmora
