/*
 * Fades a card's action buttons in and out, and closes the previous card when another is selected.
 */
#include "store/boosters/OfferCard.h"

#include "engine/ui/graphics/Group.h"

namespace velmora {

void OfferCard::ToggleActionButtons(bool show) {
    areActionsShown = show;
    actionButtonsShadow->node->GetOrAdd<Group>()->SetCatchesTaps(show);
    actionButtonsShadow->Play(show);
}

void OfferSelection::Select(Ref<OfferCard> card) {
    if (selected && selected.Get() != card.Get()) selected->ToggleActionButtons(false);
    selected = card;
    if (card) card->ToggleActionButtons(true);
}

void OfferSelection::Toggle(Ref<OfferCard> card) {
    // Asks the card itself, since its actions can also be closed without going through the
    // selection; the next press then opens them again.
    card->AreActionsShown() ? Clear() : Select(card);
}

} // namespace velmora
