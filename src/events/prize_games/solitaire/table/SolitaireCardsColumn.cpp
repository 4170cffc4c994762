/*
 * Counts a column's cards and turns slot numbers into world positions; it knows only the number,
 * not the cards themselves.
 */
#include "events/prize_games/solitaire/table/SolitaireCardsColumn.h"

#include "engine/scene/Node.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireCardsColumn);

Vec2 SolitaireCardsColumn::SlotPosition(int slot) const {
    return node->LocalToWorld({0, -static_cast<float>(slot * DistanceBetweenCards)});
}

Vec2 SolitaireCardsColumn::AddCard() {
    // The third card gets slot 2, which lies 80 units down at a distance of 40.
    return SlotPosition(cardsCount++);
}

Vec2 SolitaireCardsColumn::TakeCard() {
    // An empty column stays at 0 and gives its first slot.
    cardsCount = std::max(0, cardsCount - 1);
    return SlotPosition(cardsCount);
}

} // namespace velmora
