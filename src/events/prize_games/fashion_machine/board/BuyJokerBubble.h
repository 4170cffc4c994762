#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// One offer of jokers in the buy-jokers window.
class BuyJokerBubble : public Component {
public:
    /// -1 mini jokers, anything else super jokers. Clears the highlight.
    void SetJoker(int jokerType);
    void SetAmount(int amount);
    void SetPrice(int price);
    /// Read back from the label, as shown.
    int GetPrice() const;
    void Highlight(bool on);

    int type = -1;
    int Amount = 0;
    int bubblePrice = 0;

    PIECE(Button, button);

private:
    PIECE(Image, backgroundImage);
    OPTIONAL_PIECE(Label, headerText);
    PIECE(Label, amountText);
    PIECE(Label, priceText);
    PIECE(Image, jokerImage);
    PIECE(Image, bottomImage);
    PIECE(Node, highlightObject);
    PROPERTY(SpritePtr, miniJoker, {});
    PROPERTY(SpritePtr, superJoker, {});
    PROPERTY(SpritePtr, normalBottomImage, {});
    PROPERTY(SpritePtr, highlightedBottomImage, {});
    PROPERTY(Color, whiteTextColor, Color::White());
    PROPERTY(Color, highlightedTextColor, Color::FromBytes(255, 0, 132));
    PROPERTY(Color, normalTextColor, Color::FromBytes(114, 30, 122));
};

} // namespace velmora
