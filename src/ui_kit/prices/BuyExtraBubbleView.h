#pragma once

#include "core/state/records/Price.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A pack that a buy dialog offers, in "Kit/Prices/PriceBubble": how much it holds and what it costs. The chosen one
/// is highlighted.
class BuyExtraBubbleView : public Component {
public:
    /// Shows the icon of dollars, emeralds or diamonds, and none for another currency. It starts unchosen.
    void PopulateData(int packAmount, Resource priceCurrency, int priceAmount);
    void Highlight(bool isHighlighted);
    /// The picture of what the pack holds, for a dialog that sells several kinds.
    void SetIcon(const SpritePtr& sprite);
    /// A word under the amount, such as what a pack of moves holds; empty hides it.
    void SetUnitText(const std::string& text);
    /// Words in place of the amount, for a pack that holds no number of anything ("Until the end").
    void SetAmountWords(const std::string& words) { amountText->SetText(words); }
    /// The amount's words for the packs filled from now on, with "{0}" for it.
    void SetSentence(std::string words) { sentence = std::move(words); }

    int buyAmount = 0;
    Resource priceCurrency = Resource::None;
    int priceAmount = 0;
    Price GetPrice() const { return {priceCurrency, priceAmount}; }
    bool IsHighlighted() const { return isHighlighted; }

    Signal<Ref<BuyExtraBubbleView>> onClick;

private:
    void OnCreate() override;

    PIECE(Label, amountText);
    PIECE(Label, priceText);
    OPTIONAL_PIECE(Node, dollarsCurrency);
    OPTIONAL_PIECE(Node, emeraldsCurrency);
    OPTIONAL_PIECE(Node, diamondsCurrency);
    OPTIONAL_PIECE(Image, imgIcon);
    OPTIONAL_PIECE(Label, movesTextLabel);
    OPTIONAL_PIECE(Node, highlightObject);
    OPTIONAL_PIECE(Graphic, backgroundImage);
    OPTIONAL_PIECE(Graphic, bottomImage);
    /// The amount's words, with "{0}" for it.
    PROPERTY(std::string, sentence, "+{0}");
    PROPERTY(Color, whiteTextColor, Color::White());
    PROPERTY(Color, highlightedTextColor, Color::FromRgb(0xFF0084));
    PROPERTY(Color, normalTextColor, Color::FromRgb(0x721E7A));
    PROPERTY(Color, normalBottomColor, Color::White());
    PROPERTY(Color, highlightedBottomColor, Color::White());
    bool isHighlighted = false;
};

} // namespace velmora
