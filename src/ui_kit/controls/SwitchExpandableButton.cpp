/*
 * Trades what two buttons show: node name, sort priority, and the icon with its size and place.
 * The nodes, their click handlers and `tweenPositionOffset` stay put, and swapping the same pair
 * again restores both.
 */
#include "ui_kit/controls/SwitchExpandableButton.h"

namespace velmora {

REGISTER_COMPONENT(SwitchExpandableButton);

void SwitchExpandableButton::SwapWith(SwitchExpandableButton& other) {
    std::swap(node->name, other.node->name);
    std::swap(SortPriority, other.SortPriority);

    const SpritePtr sprite = imgButtonIcon->GetSprite();
    imgButtonIcon->SetSprite(other.imgButtonIcon->GetSprite());
    other.imgButtonIcon->SetSprite(sprite);

    Node& icon = *imgButtonIcon->node;
    Node& otherIcon = *other.imgButtonIcon->node;
    const Vec2 size = icon.Size();
    const Vec2 position = icon.LocalPosition();
    icon.SetSize(otherIcon.Size());
    icon.SetLocalPosition(otherIcon.LocalPosition());
    otherIcon.SetSize(size);
    otherIcon.SetLocalPosition(position);
}

} // namespace velmora
