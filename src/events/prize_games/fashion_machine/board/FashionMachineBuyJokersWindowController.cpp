#include "events/prize_games/fashion_machine/board/FashionMachineBuyJokersWindowController.h"

namespace velmora {

REGISTER_COMPONENT(FashionMachineBuyJokersWindowController);

void FashionMachineBuyJokersWindowController::OnCreate() {
    popupController->onHide.Connect(this, &FashionMachineBuyJokersWindowController::OnHide);
    for (BuyJokerBubble* bubble : node->GetAllInChildren<BuyJokerBubble>(Search::All))
        bubble->button->onClick.Connect(this,
                                        [this, bubble = Ref<BuyJokerBubble>(bubble)] { OnClickJoker(bubble.Get()); });
}

void FashionMachineBuyJokersWindowController::Open() {
    popupController->Show();
}

void FashionMachineBuyJokersWindowController::Close() {
    popupController->Hide();
}

void FashionMachineBuyJokersWindowController::OnClickJoker(BuyJokerBubble* bubble) {
    if (selectedBuyJokerBubble) selectedBuyJokerBubble->Highlight(false);
    selectedBuyJokerBubble = bubble;
    bubble->Highlight(true);
}

void FashionMachineBuyJokersWindowController::OnHide() {
    if (selectedBuyJokerBubble) selectedBuyJokerBubble->Highlight(false);
    selectedBuyJokerBubble = {};
}

} // namespace velmora
