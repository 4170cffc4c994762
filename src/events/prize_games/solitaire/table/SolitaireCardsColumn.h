#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A column of the table: slots one below the other, each `DistanceBetweenCards` under the last.
class SolitaireCardsColumn : public Component {
public:
    /// The world position of the next free slot, which is then taken.
    Vec2 AddCard();
    /// The world position of the top slot, which is then freed: where the leaving card lies.
    Vec2 TakeCard();
    int CardsCount() const { return cardsCount; }

    PROPERTY(int, DistanceBetweenCards, 40);

private:
    Vec2 SlotPosition(int slot) const;

    int cardsCount = 0;
};

} // namespace velmora
