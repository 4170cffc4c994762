#include "events/prize_games/solitaire/SolitaireBuyExtraCardsPopupController.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireBuyExtraCardsBubbleView);
REGISTER_COMPONENT(SolitaireBuyExtraCardsPopupController);

void SolitaireBuyExtraCardsBubbleView::PopulateData(const SolitaireBuyExtraCardsBubbleData& pack) {
    data = pack;
    amountText->SetText(pack.cards);
    priceView->Show(pack.price);
    Highlight(false);
}

void SolitaireBuyExtraCardsBubbleView::Highlight(bool on) {
    highlightObject->SetActive(on);
    backgroundImage->SetActive(!on);
    priceView->txtPrice->SetColor(on ? whiteTextColor : normalTextColor);
    amountText->SetColor(on ? highlightedTextColor : normalTextColor);
    label->SetColor(on ? highlightedTextColor : normalTextColor);
    if (const SpritePtr& sprite = on ? highlightedBottomImage : normalBottomImage) bottomImage->SetSprite(sprite);
}

void SolitaireBuyExtraCardsPopupController::OnCreate() {
    popupController->onHide.Connect(this, &SolitaireBuyExtraCardsPopupController::OnHide);
    for (const Ref<SolitaireBuyExtraCardsBubbleView>& bubble : extraCardsBubbles) {
        bubble->button->onClick.Connect(this, [this, bubble] { OnClickExtraCardsBubble(bubble); });
    }
}

void SolitaireBuyExtraCardsPopupController::PopulateData(const std::vector<SolitaireBuyExtraCardsBubbleData>& packs) {
    // The layout holds as many bubbles as packs are ever offered; any more are left out.
    for (size_t index = 0; index < extraCardsBubbles.size(); ++index) {
        extraCardsBubbles[index]->node->SetActive(index < packs.size());
        if (index < packs.size()) extraCardsBubbles[index]->PopulateData(packs[index]);
    }
}

void SolitaireBuyExtraCardsPopupController::OnClickExtraCardsBubble(Ref<SolitaireBuyExtraCardsBubbleView> view) {
    if (selectedExtraCardsBubble) selectedExtraCardsBubble->Highlight(false);
    selectedExtraCardsBubble = view;
    if (view) view->Highlight(true);
}

void SolitaireBuyExtraCardsPopupController::OnHide() {
    if (selectedExtraCardsBubble) selectedExtraCardsBubble->Highlight(false);
    selectedExtraCardsBubble = {};
}

} // namespace velmora
