/*
 * Keeps and shows the joker's price, and rocks the joker while the table points at it.
 */
#include "events/prize_games/solitaire/table/SolitaireJokerCardsDeck.h"

#include "engine/time/Time.h"
#include "events/prize_games/solitaire/table/CardShake.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireJokerCardsDeck);

void SolitaireJokerCardsDeck::PopulateData(Price jokerPrice) {
    price = jokerPrice;
    priceView->Show(price);
}

void SolitaireJokerCardsDeck::Shake(bool on) {
    shake.Stop();
    // A stopped shake may leave the joker tilted, so its angle is reset.
    objJoker->SetRotation(0);
    if (on) shake = StartRoutine(CardShake(objJoker.Get(), shakeAngle, shakePeriod));
}

} // namespace velmora
