/*
 * Keeps a pack's amount and price, shows them with the matching currency icon, and passes a tap on
 * as onClick with itself as the argument. It does not highlight itself on a tap; whoever listens
 * decides that. Many pieces are optional, so each is tested before use.
 */
#include "ui_kit/prices/BuyExtraBubbleView.h"

#include "core/text/Format.h"
#include "core/text/Utilities.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

REGISTER_COMPONENT(BuyExtraBubbleView);

void BuyExtraBubbleView::OnCreate() {
    if (auto* button = node->Get<Button>()) button->onClick.ConnectBuiltIn(this, [this] { onClick(this); });
}

// The sentence is read only here, so SetSentence must come before this call, and SetAmountWords
// after it, or the number overwrites the words. With "+{0}", a pack of 5 reads "+5".
void BuyExtraBubbleView::PopulateData(int packAmount, Resource currency, int amount) {
    buyAmount = packAmount;
    priceCurrency = currency;
    priceAmount = amount;
    amountText->SetText(Format(sentence, Utilities::FormatNumbers(packAmount)));
    priceText->SetText(Utilities::FormatNumbers(amount));
    if (dollarsCurrency) dollarsCurrency->SetActive(currency == Resource::Dollars);
    if (emeraldsCurrency) emeraldsCurrency->SetActive(currency == Resource::Emeralds);
    if (diamondsCurrency) diamondsCurrency->SetActive(currency == Resource::Diamonds);
    Highlight(false);
}

void BuyExtraBubbleView::SetIcon(const SpritePtr& sprite) {
    if (imgIcon && sprite) imgIcon->SetSprite(sprite);
}

void BuyExtraBubbleView::SetUnitText(const std::string& text) {
    if (!movesTextLabel) return;
    movesTextLabel->SetActive(!text.empty());
    movesTextLabel->SetText(text);
}

void BuyExtraBubbleView::Highlight(bool value) {
    isHighlighted = value;
    if (highlightObject) highlightObject->SetActive(isHighlighted);
    // The plain background gives way to highlightObject, so the two are not shown together.
    if (backgroundImage) backgroundImage->SetEnabled(!isHighlighted);
    priceText->SetColor(isHighlighted ? whiteTextColor : normalTextColor);
    amountText->SetColor(isHighlighted ? highlightedTextColor : normalTextColor);
    if (bottomImage) bottomImage->SetColor(isHighlighted ? highlightedBottomColor : normalBottomColor);
}

} // namespace velmora
