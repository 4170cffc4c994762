#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/lucky_cards/LuckyCardsData.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// An item of the deck's collection: how many she has of how many, or a check mark once it is complete.
class LuckyCardsItemView : public Component {
public:
    void SetView(const LuckyCardsItemData& requiredItemData);
    void UpdateText();

    const std::string& ItemId() const { return data.id; }
    LuckyCardsItemData data;

private:
    void OnCreate() override;
    void Preview() const;

    PIECE(ItemThumbView, itemThumbView);
    PIECE(Node, textContainer);
    PIECE(Label, text);
    PIECE(Node, goImgCheckSign);
    PIECE(Button, button);
};

} // namespace velmora
