#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/solitaire/SolitaireData.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// One pack of extra cards in the buy popup.
class SolitaireBuyExtraCardsBubbleView : public Component {
public:
    void PopulateData(const SolitaireBuyExtraCardsBubbleData& pack);
    void Highlight(bool on);

    SolitaireBuyExtraCardsBubbleData data;
    PIECE(Button, button);

private:
    PIECE(Label, amountText);
    PIECE(Label, label);
    PIECE(PriceView, priceView);
    PIECE(Node, highlightObject);
    PIECE(Node, backgroundImage);
    PIECE(Image, bottomImage);
    PROPERTY(SpritePtr, normalBottomImage, {});
    PROPERTY(SpritePtr, highlightedBottomImage, {});
    PROPERTY(Color, whiteTextColor, Color::White());
    PROPERTY(Color, highlightedTextColor, Color::FromBytes(255, 0, 132));
    PROPERTY(Color, normalTextColor, Color::FromBytes(114, 30, 122));
};

/// The popup that sells packs of cards for an empty closed deck.
class SolitaireBuyExtraCardsPopupController : public Component {
public:
    void PopulateData(const std::vector<SolitaireBuyExtraCardsBubbleData>& packs);
    void Show() { popupController->Show(); }
    void Hide() { popupController->Hide(); }
    void OnClickExtraCardsBubble(Ref<SolitaireBuyExtraCardsBubbleView> view);
    Ref<SolitaireBuyExtraCardsBubbleView> Selected() const { return selectedExtraCardsBubble; }

    PIECE(Button, btnBuy);

private:
    void OnCreate() override;
    void OnHide();

    PIECE(PopupController, popupController);
    PIECES(SolitaireBuyExtraCardsBubbleView, extraCardsBubbles);
    Ref<SolitaireBuyExtraCardsBubbleView> selectedExtraCardsBubble;
};

} // namespace velmora
