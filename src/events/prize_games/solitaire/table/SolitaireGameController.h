#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "events/prize_games/solitaire/table/SolitaireCard.h"
#include "events/prize_games/solitaire/table/SolitaireCardsColumn.h"
#include "events/prize_games/solitaire/table/SolitaireClosedCardsDeck.h"
#include "events/prize_games/solitaire/table/SolitaireJokerCardsDeck.h"
#include "events/prize_games/solitaire/table/SolitaireRewardsController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

class SolitaireButtonControl;
class SolitaireRaycastBlocker;

/// The card table of an opened zone: columns of face-up cards, the open card, the closed deck and the joker deck.
/// A column's top card goes onto the open card when their ranks are next to each other; the server decides each move.
class SolitaireGameController : public Component {
public:
    /// Builds the table from the game form of the state answer, and deals.
    void StartGame(const Json& data);
    void OnExitZone();
    void OnClickColumnCard(Ref<SolitaireCard> card);
    void OnClickClosedCards();
    void OnClickJoker();

    bool DeckHasMoreRewards() const { return deckHasMoreRewards; }
    bool CanACardBeTakenFromColumn() const { return canACardBeTakenFromColumn; }

    Ref<SolitaireButtonControl> buttonControl;
    Ref<SolitaireRaycastBlocker> raycastBlocker;
    PIECE(SolitaireClosedCardsDeck, closedCardsDeck);
    PIECE(SolitaireJokerCardsDeck, jokersCardsDeck);
    PIECE(PopupController, rewardWonPopup);
    PIECE(Node, everythingIsCollectedMessage);
    PIECE(SolitaireRewardsController, rewardsController);

private:
    struct Column {
        std::string name;
        Ref<SolitaireCardsColumn> slots;
        std::vector<Ref<SolitaireCard>> cards;
    };

    void OnCreate() override;
    Routine PrepareAndStartGame(Json data);
    Routine PopulateColumnCards(bool showDealingCardsAnimation, Json columnCards, Json rewardsPositions);
    void PopulateOpenedCards(const Json& openedCards);
    Ref<SolitaireCard> NewCard(Node& parent, const std::string& name, bool showBack);
    void CardAddedToOpenedCards(Ref<SolitaireCard> card);
    void CheckAndAnimatePlayableCards();
    void StopAllAnimatedPlayableCards();
    Column* ColumnNamed(const std::string& name);

    void TakeCard(Ref<SolitaireCard> card);
    void OnTakeCardAnswer(const Json& answer, Ref<SolitaireCard> card);
    void EndAfterMove(bool withFinalReward);
    void OpenClosedCard();
    void OnOpenClosedCard();
    void OnClosedCardAnswer(const Json& answer);
    void OpenJokerCard();
    void SendJoker();
    void OnJokerAnswer(const Json& answer);
    void FlyToOpenPile(Ref<SolitaireCard> card, Vec2 start, bool withFlip);

    PIECE(Node, gameBoard);
    PIECE(Node, openedCardsDeck);
    PIECE(SolitaireCard, cardPrefab);
    PIECE(Node, columnsContainer);
    PIECE(SolitaireCardsColumn, cardsColumnPrefab);
    PROPERTY(float, cardMovementDuration, 0.4f);
    PROPERTY(float, dealInterval, 0.1f);
    PROPERTY(float, dealFlight, 0.3f);
    PROPERTY(float, endingDelay, 1.2f);

    std::vector<Column> cardsInColumns;
    Ref<SolitaireCard> topOpenedCard;
    Ref<SolitaireCard> middleOpenedCard;
    Ref<SolitaireCard> bottomOpenedCard;
    bool deckHasMoreRewards = false;
    bool canACardBeTakenFromColumn = false;
    /// Its emerald question lasts for this visit; the table never asks before diamonds.
    SpendingPrompt spendingPrompt;
    RoutineHandle building;
    RoutineHandle ending;
    Lifetime moves;
};

} // namespace velmora
