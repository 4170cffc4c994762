/*
 * Shows the offered packs as price bubbles and keeps them in the same order, so that the index of
 * the chosen bubble finds its pack.
 */
#include "events/prize_games/solitaire/SolitaireBuyExtraCardsPopupController.h"

#include "base/Strings.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireBuyExtraCardsPopupController);

void SolitaireBuyExtraCardsPopupController::OnCreate() {
    popupController->onHide.Connect(this, [this] { packRow->SetDefaultState(); });
}

void SolitaireBuyExtraCardsPopupController::PopulateData(std::vector<SolitaireBuyExtraCardsBubbleData> offered) {
    packs = std::move(offered);
    std::vector<PriceBubbles::Pack> shown;
    for (const SolitaireBuyExtraCardsBubbleData& pack : packs)
        shown.push_back({.amount = ParseInt(pack.cards).value_or(0), .price = pack.price});
    // The layout holds as many bubbles as packs are ever offered; any more are left out.
    packRow->ShowPacks(shown);
}

const SolitaireBuyExtraCardsBubbleData* SolitaireBuyExtraCardsPopupController::Selected() const {
    const std::optional<size_t> index = packRow->SelectedIndex();
    // The pointer leads into packs and holds only until the next PopulateData, which replaces
    // them. An index past the packs counts as no choice.
    return index && *index < packs.size() ? &packs[*index] : nullptr;
}

} // namespace velmora
