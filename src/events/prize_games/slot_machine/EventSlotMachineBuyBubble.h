#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/prize_games/slot_machine/SlotMachineData.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// One packet of the slot machine's buy popup: jokers, or a time of doubled coins or of an extra row.
class EventSlotMachineBuyBubble : public Component {
public:
    /// `isJokers` shows a number of jokers, otherwise a duration.
    void PopulateData(const BuyBubbleData& packet, bool isJokers);
    void Highlight(bool on);
    bool IsHighlighted() const { return isHighlighted; }
    Price Shown() const { return price; }

    PIECE(Button, button);

private:
    PIECE(PriceView, priceView);
    PIECE(Label, bubbleHeaderText);
    PIECE(Node, jokerObject);
    PIECE(Label, amountText);
    PIECE(Node, durationObject);
    PIECE(Label, durtionAmount);
    PIECE(Label, txtDurationDescription);
    PIECE(Node, highlightObject);
    PIECE(Node, backgroundImage);
    PIECE(Image, bottomImage);
    PROPERTY(SpritePtr, normalBottomImage, {});
    PROPERTY(SpritePtr, highlightedBottomImage, {});
    PROPERTY(Color, whiteTextColor, Color::White());
    PROPERTY(Color, highlightedTextColor, Color::FromBytes(255, 0, 132));
    PROPERTY(Color, normalTextColor, Color::FromBytes(114, 30, 122));

    Price price;
    bool isHighlighted = false;
};

} // namespace velmora
