/*
 * Shows one offer of jokers: its kind, amount and price, and whether it is the chosen one. The
 * setters keep each value in a field beside the label that shows it, and Highlight swaps colours,
 * background and bottom image together.
 */
#include "events/prize_games/fashion_machine/board/BuyJokerBubble.h"

#include <string>

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "events/prize_games/fashion_machine/board/BoardRules.h"

namespace velmora {

REGISTER_COMPONENT(BuyJokerBubble);

void BuyJokerBubble::SetJoker(int jokerType) {
    type = jokerType;
    jokerImage->SetSprite(jokerType == miniJokerValue ? miniJoker : superJoker);
    // The header is an optional piece, so a layout may leave it out.
    if (headerText)
        headerText->SetText(
            Translate(jokerType == miniJokerValue ? "FashionMachine_MiniJoker" : "FashionMachine_SuperJoker"));
    Highlight(false);
}

void BuyJokerBubble::SetAmount(int amount) {
    Amount = amount;
    amountText->SetText(std::to_string(amount) + "x");
}

void BuyJokerBubble::SetPrice(int price) {
    bubblePrice = price;
    priceText->SetText(std::to_string(price));
}

int BuyJokerBubble::GetPrice() const {
    // Text that is not a number, such as a label not filled yet, gives 0.
    return ParseInt(priceText->Text()).value_or(0);
}

void BuyJokerBubble::Highlight(bool on) {
    highlightObject->SetActive(on);
    // The plain background gives way to the highlight object, so the two are not drawn together.
    backgroundImage->SetEnabled(!on);
    priceText->SetColor(on ? whiteTextColor : normalTextColor);
    amountText->SetColor(on ? highlightedTextColor : normalTextColor);
    if (headerText) headerText->SetColor(on ? highlightedTextColor : normalTextColor);
    bottomImage->SetSprite(on ? highlightedBottomImage : normalBottomImage);
}

} // namespace velmora
