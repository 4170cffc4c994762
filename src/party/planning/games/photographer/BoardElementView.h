#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// One square of the photographer's board: face down with its price, or face up with its reward.
class BoardElementView : public Component {
public:
    bool IsOpen() const { return !button->IsInteractable(); }
    void SetOpen();
    void SetClosed();
    /// White amounts and the completed mark once every square of its type is open.
    void SetCompleted(bool isCompleted);
    void SetEmeraldsPrice(const std::string& amount);
    void SetDiamondsPrice(const std::string& amount);
    void SetAsFree();
    void SetDollarsReward(const std::string& amount);
    void SetEmeraldsReward(const std::string& amount);
    void SetFashionPointsReward(const std::string& amount);
    /// Shows a copy of a special item's picture.
    void SetItemReward(const Node* pattern);

    std::string Type;
    Ref<Node> ItemReward;
    Color colorDefault = Color::Clear();

    PIECE(Button, button);
    PIECE(Node, goBackContainer);
    PIECE(Node, goFrontContainer);
    PIECE(Node, goIsCompleted);
    PIECE(Node, goPrice);
    PIECE(Node, goEmeraldIcon);
    PIECE(Node, goDiamondIcon);
    PIECE(Label, txtPrice);
    PIECE(Node, goDollars);
    PIECE(Label, txtDollarsAmount);
    PIECE(Node, goEmeralds);
    PIECE(Label, txtEmeraldsAmount);
    PIECE(Node, goFashionPoints);
    PIECE(Label, txtFashionPointsAmount);
    PIECE(Node, trItemContainer);

private:
    void ShowReward(Node* shown, Label* amountText, const std::string& amount);
};

} // namespace velmora
