/*
 * Shows one square of the board by switching its nodes on and off. The button doubles as the
 * square's state: SetOpen disables it, SetClosed enables it, and IsOpen reads it back, so other
 * code must not toggle it for another purpose. Prices and rewards are set apart from the turning,
 * in any order.
 */
#include "party/planning/games/photographer/BoardElementView.h"

namespace velmora {

REGISTER_COMPONENT(BoardElementView);

void BoardElementView::SetOpen() {
    button->SetInteractable(false);
    goFrontContainer->SetActive(true);
    goBackContainer->SetActive(false);
}

void BoardElementView::SetClosed() {
    button->SetInteractable(true);
    goFrontContainer->SetActive(false);
    goBackContainer->SetActive(true);
}

void BoardElementView::SetCompleted(bool isCompleted) {
    // The clear colour means "not remembered yet". The default is taken before white is first
    // applied, so a later call with false can bring it back.
    if (colorDefault == Color::Clear()) colorDefault = txtDollarsAmount->GetColor();
    goIsCompleted->SetActive(isCompleted);
    const Color color = isCompleted ? Color::White() : colorDefault;
    // All three amounts share the colour remembered from the dollars label.
    for (Label* label : {txtDollarsAmount.Get(), txtEmeraldsAmount.Get(), txtFashionPointsAmount.Get()})
        label->SetColor(color);
}

void BoardElementView::SetEmeraldsPrice(const std::string& amount) {
    goPrice->SetActive(true);
    goEmeraldIcon->SetActive(true);
    goDiamondIcon->SetActive(false);
    txtPrice->SetText(amount);
}

void BoardElementView::SetDiamondsPrice(const std::string& amount) {
    goPrice->SetActive(true);
    goEmeraldIcon->SetActive(false);
    goDiamondIcon->SetActive(true);
    txtPrice->SetText(amount);
}

void BoardElementView::SetAsFree() {
    // The price setters switch this group on again, so a free square can get a price later.
    goPrice->SetActive(false);
}

// Shows one reward group and hides the other three. The label may be null, as it is for an item,
// which has no amount.
void BoardElementView::ShowReward(Node* shown, Label* amountText, const std::string& amount) {
    for (Node* group : {goDollars.Get(), goEmeralds.Get(), goFashionPoints.Get(), trItemContainer.Get()})
        group->SetActive(group == shown);
    if (amountText) amountText->SetText(amount);
}

void BoardElementView::SetDollarsReward(const std::string& amount) {
    ShowReward(goDollars.Get(), txtDollarsAmount.Get(), amount);
}

void BoardElementView::SetEmeraldsReward(const std::string& amount) {
    ShowReward(goEmeralds.Get(), txtEmeraldsAmount.Get(), amount);
}

void BoardElementView::SetFashionPointsReward(const std::string& amount) {
    ShowReward(goFashionPoints.Get(), txtFashionPointsAmount.Get(), amount);
}

void BoardElementView::SetItemReward(const Node* pattern) {
    ShowReward(trItemContainer.Get(), nullptr, "");
    if (ItemReward) ItemReward->Destroy();
    // Emptied before the null check, so that no reference to the destroyed copy remains when there
    // is no new picture.
    ItemReward = {};
    if (!pattern) return;
    Node* copy = pattern->Clone(trItemContainer.Get());
    // The pattern may itself be hidden, so the copy is switched on explicitly.
    copy->SetActive(true);
    copy->SetLocalPosition({0, 0});
    ItemReward = copy;
}

} // namespace velmora
