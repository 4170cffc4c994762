/*
 * Runs a solitaire table: builds it from the server's state, sends each move to the server and
 * shows its result once accepted. StartGame starts a routine that fills the decks, the open card
 * and the columns. A tapped column card, a drawn card or a joker goes through a request to an
 * answer handler, which moves the card to the open pile and calls CheckAndAnimatePlayableCards.
 * That check sets canACardBeTakenFromColumn, which decides whether the decks ask before a draw.
 * deckHasMoreRewards closes the decks once the rewards are won, and OnExitZone stops the routines.
 */
#include "events/prize_games/solitaire/table/SolitaireGameController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "events/prize_games/solitaire/SolitaireButtonControl.h"
#include "events/prize_games/solitaire/SolitaireController.h"
#include "shell/GUIManager.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {
namespace {

// RankOf takes the part after the first dash, here Joker, the rank onto which any column card
// goes. The joker's answer is read only for a refusal, so the card's name comes from here.
constexpr char kJoker[] = "Joker-Joker";

/// A card as the answer gives it, [first part, rank], by its name.
std::string CardNameOf(const Json& card) {
    // Two parts are joined with a dash, the form that RankOf splits again: a first part S and the
    // rank 10 give S-10. With fewer than two parts the value's own text is the name.
    const Json::List& parts = card.Items();
    if (parts.size() < 2) return card.Text();
    return parts[0].Text() + "-" + parts[1].Text();
}

/// The middle of a node's rectangle, in world units, wherever its pivot lies.
Vec2 CentreOf(const Node& node) {
    // The offset runs from the pivot to the middle. A node of 100 by 40 with its pivot at (0, 0)
    // gives the local point (50, 20); with the pivot at (0.5, 0.5) it gives (0, 0).
    const Vec2 pivot = node.Pivot();
    const Vec2 size = node.Size();
    return node.LocalToWorld({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

/// A refused draw or joker says why, as a passing line.
bool NotifyRefusal(const Json& answer) {
    if (IsAccepted(answer)) return false;
    NotifyMessage(answer);
    return true;
}

} // namespace

REGISTER_COMPONENT(SolitaireGameController);

void SolitaireGameController::OnCreate() {
    // The two prefabs are patterns to copy from and stay hidden; each copy is switched on by the
    // code that places it.
    cardPrefab->node->SetActive(false);
    cardsColumnPrefab->node->SetActive(false);
    closedCardsDeck->button->onClick.Connect(this, &SolitaireGameController::OnClickClosedCards);
    jokersCardsDeck->button->onClick.Connect(this, &SolitaireGameController::OnClickJoker);
    spendingPrompt.shouldDiamondsConfirmationShow = false;
}

// Building the table

void SolitaireGameController::StartGame(const Json& data) {
    // A build that is still dealing would go on adding cards to the columns that the new one
    // clears, so it is stopped first.
    building.Stop();
    building = StartRoutine(PrepareAndStartGame(data));
}

// Takes the JSON by value because the routine outlives the call: a reference to the caller's
// answer could dangle after the first wait. The blocker goes on before anything is built and comes
// off at both ends, after the deal or when no rewards are left.
Routine SolitaireGameController::PrepareAndStartGame(Json data) {
    raycastBlocker->SetActive(true);
    rewardsController->LoadRewards(data["finalRewards"], data["rewards"]);
    if (data["checkRewardsLeft"].Text() != "True") {
        gameBoard->SetActive(false);
        everythingIsCollectedMessage->SetActive(true);
        raycastBlocker->SetActive(false);
        deckHasMoreRewards = false;
        co_return;
    }
    gameBoard->SetActive(true);
    everythingIsCollectedMessage->SetActive(false);
    deckHasMoreRewards = true;
    const Json& zone = data.At("zone");
    jokersCardsDeck->PopulateData(Price::Parse(zone, "joker_price", "joker_currency"));
    closedCardsDeck->PopulateData(
        static_cast<int>(data["closedCards"].Items().size()), static_cast<int>(zone["free_card_interval"].AsDouble()),
        static_cast<int>(data["closedCardsTimeFreeCard"].AsDouble()), Price::Parse(data.At("openCardPrice"), "price"));
    PopulateOpenedCards(data["openedCards"]);
    // The deal is awaited, so the check after it finds every column filled, and the blocker stays
    // up until the last card has landed.
    co_await PopulateColumnCards(data["showDealingCardsAnimation"].Text() == "True", data["columnCards"],
                                 data["rewardsPositions"]);
    CheckAndAnimatePlayableCards();
    raycastBlocker->SetActive(false);
}

// Makes a card that belongs to no column: its column name is empty, it has no gift and it takes no
// taps. The caller switches its node on.
Ref<SolitaireCard> SolitaireGameController::NewCard(Node& parent, const std::string& name, bool showBack) {
    const Ref<SolitaireCard> card = Utilities::AddChild(&parent, cardPrefab);
    card->PopulateData(name, {}, false, showBack);
    card->SetInteractable(false);
    card->giftNewParentOnAnimation = rewardsController->rewardsDrawer->node;
    card->onClick.Connect(this, &SolitaireGameController::OnClickColumnCard);
    return card;
}

void SolitaireGameController::PopulateOpenedCards(const Json& openedCards) {
    for (Ref<SolitaireCard>* card : {&topOpenedCard, &middleOpenedCard, &bottomOpenedCard}) {
        if (*card) (*card)->node->Destroy();
        *card = {};
    }
    // Only the first card of the list is shown, however long the list is. With an empty list
    // topOpenedCard stays null, and then no column card counts as playable.
    const Json::List& cards = openedCards.Items();
    if (cards.empty()) return;
    topOpenedCard = NewCard(*openedCardsDeck, CardNameOf(cards.front()), false);
    topOpenedCard->node->SetActive(true);
}

// Keeps the three newest open cards. With A at the bottom, B in the middle and C on top, adding D
// destroys A and leaves B, C, D. The references shift from the bottom up, so that none is
// overwritten before it is passed on.
void SolitaireGameController::CardAddedToOpenedCards(Ref<SolitaireCard> card) {
    if (bottomOpenedCard) bottomOpenedCard->node->Destroy();
    bottomOpenedCard = middleOpenedCard;
    middleOpenedCard = topOpenedCard;
    topOpenedCard = card;
}

// Rebuilds the columns and fills them, dealt one by one or placed at once. Both JSON values are
// copies, since the routine reads on after its waits. names and cardsInColumns are filled in the
// same loop, so one index fits both.
Routine SolitaireGameController::PopulateColumnCards(bool showDealingCardsAnimation, Json columnCards,
                                                     Json rewardsPositions) {
    for (Node* child : columnsContainer->Children()) {
        // The column prefab is spared, as the loop below copies it for the new columns.
        if (child != cardsColumnPrefab->node) child->Destroy();
    }
    cardsInColumns.clear();
    std::vector<std::vector<std::string>> names;
    size_t longest = 0;
    for (const auto& [name, cards] : columnCards.Members()) {
        Ref<SolitaireCardsColumn> slots = Utilities::AddChild(columnsContainer.Get(), cardsColumnPrefab);
        slots->node->SetActive(true);
        slots->node->name = name;
        cardsInColumns.push_back({.name = name, .slots = slots});
        std::vector<std::string>& column = names.emplace_back();
        for (const Json& card : cards.Items()) column.push_back(CardNameOf(card));
        longest = std::max(longest, column.size());
        // The dealt cards are lent to the closed deck and taken back one per flight. Columns of 3
        // and 2 cards add 5 and take 5, so the deck ends with the count it was given.
        if (showDealingCardsAnimation) closedCardsDeck->AddCards(static_cast<int>(column.size()));
    }
    std::map<std::string, bool> giftLeft;
    for (const auto& [name, position] : rewardsPositions.Members()) giftLeft[name] = position.Text() != "0";
    co_await EndOfFrame();
    // Deals row by row across the columns, as by hand. Columns of 3 and 1 cards get the first card
    // of each, then the second and third of the first column; a column that has run out is
    // skipped.
    for (size_t row = 0; row < longest; ++row) {
        for (size_t index = 0; index < cardsInColumns.size(); ++index) {
            if (row >= names[index].size()) continue;
            // This reference is held across the wait below, so cardsInColumns must not gain or
            // lose columns during a deal.
            Column& column = cardsInColumns[index];
            // The exchange gives the gift to the first card dealt in the column and clears the
            // flag for the rest. Cards are taken from the back, so the gift goes with the column's
            // last card. A column without an entry gets false.
            const bool hasGift = std::exchange(giftLeft[column.name], false);
            const Ref<SolitaireCard> card = Utilities::AddChild(column.slots->node, cardPrefab);
            card->PopulateData(names[index][row], column.name, hasGift, false);
            card->SetInteractable(false);
            card->giftNewParentOnAnimation = rewardsController->rewardsDrawer->node;
            card->onClick.Connect(this, &SolitaireGameController::OnClickColumnCard);
            column.cards.push_back(card);
            const Vec2 slot = column.slots->AddCard();
            if (showDealingCardsAnimation) {
                co_await Seconds(dealInterval);
                closedCardsDeck->TakeCardWithoutTimerActivation();
                card->node->SetWorldPosition(CentreOf(*closedCardsDeck->objDeck));
                card->node->SetActive(true);
                card->AnimateTransition(CentreOf(*closedCardsDeck->objDeck), slot, dealFlight, false, false);
            } else {
                card->node->SetActive(true);
                card->node->SetWorldPosition(slot);
            }
        }
    }
    // The loop waits only between departures, so the last card is still flying here. With the
    // default times, 10 cards take 10 times 0.1 s plus 0.3 s, or 1.3 s.
    if (showDealingCardsAnimation) co_await Seconds(dealFlight);
    for (Column& column : cardsInColumns) {
        // Cards are created without taps, and only the back card of a column may be played, so it
        // alone is opened now that the deal is over.
        if (!column.cards.empty() && column.cards.back()) column.cards.back()->SetInteractable(true);
    }
}

// Pointing at what can be played

void SolitaireGameController::CheckAndAnimatePlayableCards() {
    // Must run after each change of the open card or the columns, since the decks rely on the flag
    // it sets. Old shaking stops first; then each fitting back card shakes. Only when none fits
    // does a deck shake: the closed one while it has cards, otherwise the joker.
    canACardBeTakenFromColumn = false;
    StopAllAnimatedPlayableCards();
    for (Column& column : cardsInColumns) {
        if (column.cards.empty() || !topOpenedCard || !column.cards.back()) continue;
        if (column.cards.back()->CanItBePutOnGivenCard(topOpenedCard->cardName)) {
            canACardBeTakenFromColumn = true;
            column.cards.back()->Shake(true);
        }
    }
    // A table whose rewards are all won points at no deck: the decks do nothing more.
    if (canACardBeTakenFromColumn || !deckHasMoreRewards) return;
    if (closedCardsDeck->CardsCount() > 0) {
        closedCardsDeck->Shake(true);
    } else {
        jokersCardsDeck->Shake(true);
    }
}

void SolitaireGameController::StopAllAnimatedPlayableCards() {
    for (Column& column : cardsInColumns) {
        if (!column.cards.empty() && column.cards.back()) column.cards.back()->Shake(false);
    }
    closedCardsDeck->Shake(false);
    jokersCardsDeck->Shake(false);
}

// The pointer leads into cardsInColumns and holds only until the columns are rebuilt. It is null
// for an unknown name.
SolitaireGameController::Column* SolitaireGameController::ColumnNamed(const std::string& name) {
    const auto found = std::ranges::find(cardsInColumns, name, &Column::name);
    return found == cardsInColumns.end() ? nullptr : &*found;
}

// Moves

void SolitaireGameController::OnClickColumnCard(Ref<SolitaireCard> card) {
    if (card) TakeCard(card);
}

void SolitaireGameController::TakeCard(Ref<SolitaireCard> card) {
    if (buttonControl->isButtonClicked) return;
    // The card stays where it is until the answer comes. The flag passed as holding is the same
    // one that the guard above reads.
    WebCom::instance->Request(moves, "event/solitaire/take/card", {{"column", card->columnName}},
                              [this, card](const Json& answer) { OnTakeCardAnswer(answer, card); },
                              {.holding = buttonControl->isButtonClicked});
}

void SolitaireGameController::OnTakeCardAnswer(const Json& answer, Ref<SolitaireCard> card) {
    if (!IsAccepted(answer) || !card) return;
    Column* column = ColumnNamed(card->columnName);
    // The table may have changed while the request was under way, so the card must still be the
    // back one of its column.
    if (!column || column->cards.empty() || column->cards.back() != card) return;
    column->cards.pop_back();
    if (!column->cards.empty() && column->cards.back()) column->cards.back()->SetInteractable(true);
    // Each card pushed onto a column took a slot with AddCard, so each one popped gives a slot
    // back. The returned place is where the flight starts.
    const Vec2 start = column->slots->TakeCard();
    // The card leaves its column's node but keeps its place on screen, so the flight starts
    // without a jump.
    card->node->SetParent(gameBoard.Get(), Keep::World);
    card->SetInteractable(false);
    card->AnimateTransition(start, CentreOf(*openedCardsDeck), cardMovementDuration, false, true);
    CardAddedToOpenedCards(card);
    if (answer["reward"].Text() != "False" && answer["reward"].IsObject()) {
        rewardsController->CollectReward(answer["reward"]["id"].AsInt());
        GUIManager::instance->UpdatePlayerResources();
    }
    // A final reward goes before the message that nothing is left, so an answer with both opens
    // the popup.
    if (answer["final_reward"].Text() != "False") {
        EndAfterMove(true);
    } else if (answer["no_more_rewards"].Text() != "False") {
        EndAfterMove(false);
    }
    // Comes after EndAfterMove, which has cleared deckHasMoreRewards if the game is over, so
    // neither deck is pointed at then.
    CheckAndAnimatePlayableCards();
}

// The flag falls at once, so draws and jokers are turned away during the delay. The popup or
// message waits 1.2 s by default, well past the 0.4 s flight of the winning card.
void SolitaireGameController::EndAfterMove(bool withFinalReward) {
    deckHasMoreRewards = false;
    ending.Stop();
    ending = After(endingDelay, [this, withFinalReward] {
        StopAllAnimatedPlayableCards();
        if (withFinalReward) {
            rewardWonPopup->Show();
            GUIManager::instance->UpdatePlayerResources();
        } else {
            gameBoard->SetActive(false);
            everythingIsCollectedMessage->SetActive(true);
        }
    });
}

// The shared end of a draw and a joker. The card must become the top open card before the check,
// which compares the columns with it.
void SolitaireGameController::FlyToOpenPile(Ref<SolitaireCard> card, Vec2 start, bool withFlip) {
    card->node->SetParent(gameBoard.Get(), Keep::World);
    card->node->SetActive(true);
    card->AnimateTransition(start, CentreOf(*openedCardsDeck), cardMovementDuration, withFlip, false);
    CardAddedToOpenedCards(card);
    GUIManager::instance->UpdatePlayerResources();
    CheckAndAnimatePlayableCards();
}

void SolitaireGameController::OnClickClosedCards() {
    // An empty deck has nothing to draw: its place shows the way to more cards, or that none are left.
    if (closedCardsDeck->CardsCount() == 0) return;
    // While a column card can be played, a draw must be confirmed first; otherwise it goes
    // straight on.
    if (!canACardBeTakenFromColumn) return OpenClosedCard();
    GUIManager::instance->OpenConfirmationPopup(Translate("Event_Solitaire_SureYouWantToTakeCard"),
                                                {this, &SolitaireGameController::OpenClosedCard});
}

void SolitaireGameController::OpenClosedCard() {
    if (buttonControl->isButtonClicked) return;
    // A free card skips the payment and goes directly to the step that the prompt calls for a paid
    // one.
    if (closedCardsDeck->NextExtraCardIsFree()) return OnOpenClosedCard();
    spendingPrompt.Pay(closedCardsDeck->CardPrice(), Tests::EveryCurrency,
                       {this, &SolitaireGameController::OnOpenClosedCard});
}

void SolitaireGameController::OnOpenClosedCard() {
    // Tested again because the prompt may call this later, when a request is running or the last
    // reward has been won.
    if (!deckHasMoreRewards || buttonControl->isButtonClicked) return;
    WebCom::instance->Request(moves, "event/solitaire/open/closedCard", {},
                              [this](const Json& answer) { OnClosedCardAnswer(answer); },
                              {.holding = buttonControl->isButtonClicked});
}

void SolitaireGameController::OnClosedCardAnswer(const Json& answer) {
    if (NotifyRefusal(answer)) return;
    // The deck gives up its card before FlyToOpenPile, whose check reads the deck's count to
    // choose which deck to shake.
    closedCardsDeck->TakeCard();
    const Ref<SolitaireCard> card = NewCard(*gameBoard, CardNameOf(answer["card"]), true);
    FlyToOpenPile(card, CentreOf(*closedCardsDeck->objDeck), true);
}

void SolitaireGameController::OnClickJoker() {
    // Asks the same question as the closed deck while a column card can be played.
    if (!canACardBeTakenFromColumn) return OpenJokerCard();
    GUIManager::instance->OpenConfirmationPopup(Translate("Event_Solitaire_SureYouWantToTakeCard"),
                                                {this, &SolitaireGameController::OpenJokerCard});
}

void SolitaireGameController::OpenJokerCard() {
    if (buttonControl->isButtonClicked || !deckHasMoreRewards) return;
    spendingPrompt.Pay(jokersCardsDeck->JokerPrice(), Tests::EveryCurrency,
                       {this, &SolitaireGameController::SendJoker});
}

void SolitaireGameController::SendJoker() {
    if (buttonControl->isButtonClicked || !deckHasMoreRewards) return;
    WebCom::instance->Request(moves, "event/solitaire/open/joker", {},
                              [this](const Json& answer) { OnJokerAnswer(answer); },
                              {.holding = buttonControl->isButtonClicked});
}

void SolitaireGameController::OnJokerAnswer(const Json& answer) {
    if (NotifyRefusal(answer)) return;
    // The joker is made face up and flies without a flip, unlike a drawn card, which starts with
    // its back showing and turns over.
    const Ref<SolitaireCard> card = NewCard(*gameBoard, kJoker, false);
    FlyToOpenPile(card, CentreOf(*jokersCardsDeck->button->node), false);
}

// Leaving

void SolitaireGameController::OnExitZone() {
    // The shaking is stopped on the cards and decks, then the deal and the delayed ending, so
    // neither routine touches the table after the visit. The lifetime passed with all three move
    // requests is renewed as well.
    StopAllAnimatedPlayableCards();
    building.Stop();
    ending.Stop();
    moves.Renew();
    closedCardsDeck->OnExit();
    NotificationManager::CancelNotificationByType(NotificationType::EventSolitaireFreeCard);
}

} // namespace velmora
