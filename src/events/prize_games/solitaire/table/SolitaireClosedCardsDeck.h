#pragma once

#include "core/state/records/Price.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The closed deck: how many cards are left, a free card once in a while, and a price for the others.
class SolitaireClosedCardsDeck : public Component {
public:
    void PopulateData(int count, int freeCardInterval, int timeToNextFreeCard, Price cardPrice);
    /// The pile's picture by the count, and for an empty deck whether more cards can be bought.
    void CheckStatus();
    /// A drawn card has left: the free one starts the wait for the next.
    void TakeCard();
    /// A card dealt to a column, which has nothing to do with the free card.
    void TakeCardWithoutTimerActivation();
    void AddCards(int count);
    void OnExit();

    bool NextExtraCardIsFree() const { return nextExtraCardIsFree; }
    Price CardPrice() const { return price; }
    int CardsCount() const { return cardsCount; }
    void Shake(bool on);

    PIECE(Button, button);
    PIECE(Node, objDeck);

private:
    void OnCreate() override;
    void StartFreeCardTimer(int seconds);
    void OnFreeCardTimerEnd();
    void PlanFreeCardNotification() const;
    void ShowCount();

    PIECE(Label, cardsInDeckText);
    PIECE(Node, priceObject);
    PIECE(PriceView, priceView);
    PIECE(Node, timerToNextFreeCardObject);
    PIECE(Timer, timerToNextFreeCardText);
    PIECE(Node, ALotCardsLeftImage);
    PIECE(Node, AFewCardsLeftImage);
    PIECE(Node, ALittleCardsLeftImage);
    PIECE(Node, objBuyExtraCards);
    PIECE(Node, objNoMoreCardsAvailable);
    PROPERTY(float, shakeAngle, 4);
    PROPERTY(float, shakePeriod, 0.5f);

    int cardsCount = 0;
    Price price;
    bool nextExtraCardIsFree = false;
    int timeForFreeCard = 0;
    RoutineHandle shake;
};

} // namespace velmora
