/*
 * Runs a scene with two screens, the list of decks and the deal of one deck. A chosen deck goes
 * from SelectDeck through the server's answer in OnDeck to ResetCards, whose HandOut routine flies
 * the cards in. A pick goes from ChooseCard through payment and SendPick to OnPick, which fills
 * the cards with rewards and starts Reveal. `isButtonClicked` turns away taps while a request
 * holds it, and `backButtonBehaviorType` tells the back button whether to leave the scene (0) or
 * return to the list (1).
 */
#include "events/prize_games/lucky_cards/LuckyCards.h"

#include "core/net/WebCom.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

namespace {

constexpr double kDealInterval = 0.15;
constexpr double kDealSettle = 0.07;
// The side card gets the longer wait before the others turn: 0.5 s against 0.2 s for one that is
// already in the centre.
constexpr double kRevealAfterCentre = 0.2;
constexpr double kRevealAfterSide = 0.5;

} // namespace

REGISTER_COMPONENT(LuckyCards);

void LuckyCards::OnCreate() {
    deckTemplate->SetActive(false);
    btnBack->onClick.Connect(this, &LuckyCards::OnBackClicked);
    btnResetCards->onClick.Connect(this, &LuckyCards::ResetCards);
    GUIManager::instance->onBackInScene = {this, &LuckyCards::CloseCollectionOnBack};
}

// Back closes the open collection first, as a drag down would, and leaves her at the cards.
void LuckyCards::CloseCollectionOnBack(bool* isTaken) {
    // With the drawer closed `isTaken` is left as it came, so the back press is not claimed here.
    if (!collection->IsOpen()) return;
    collection->Close();
    *isTaken = true;
}

void LuckyCards::OnStarted() {
    SoundManager::instance->PlayDefaultMusic();
    ShowDeckList(true);
    ToggleResetCardsButton(false);
    RequestDecks();
    isButtonClicked.Release();
    GUIManager::instance->TransitionToThisScene();
}

// Swaps the two screens and sets the back button's meaning with them, so the two cannot disagree.
// The collection drawer is active only beside the cards.
void LuckyCards::ShowDeckList(bool isList) {
    chooseDeckContainer->SetActive(isList);
    goRollCardsScreen->SetActive(!isList);
    collection->SetActive(!isList);
    Node& shown = isList ? *chooseDeckContainer : *goRollCardsScreen;
    if (auto* fade = shown.Get<BetweenAlpha>()) fade->Replay();
    backButtonBehaviorType = isList ? 0 : 1;
}

// The deck list

void LuckyCards::RequestDecks() {
    WebCom::instance->Request(this, "luckycards/get/decks", {}, &LuckyCards::OnDecks, {.busy = true});
}

// Tiles and data are rebuilt from each answer. `decks` is emptied along with the destroyed nodes,
// so that SelectDeck searches only tiles of the current list.
void LuckyCards::OnDecks(const Json& answer) {
    decksData.clear();
    for (const Json& entry : answer.Items()) {
        DeckData deck = DeckData::Parse(entry, Time::SinceStart());
        if (deck.IsListed()) decksData.push_back(std::move(deck));
    }
    decksParent->DestroyChildren();
    decks.clear();
    for (const DeckData& deck : decksData) {
        Ref<CardDeck> tile = Utilities::AddChild(decksParent.Get(), deckTemplate);
        tile->SetActive(true);
        tile->SetDeckData(deck);
        decks.push_back(tile);
    }
    decksScroll->SetVerticalNormalizedPosition(1);
    if (AutoOpenDeckId.empty()) return;
    // The id is emptied before SelectDeck runs, so a later refresh of the list, such as the one
    // after a countdown, does not open the same deck again.
    SelectDeck(std::exchange(AutoOpenDeckId, {}), false);
}

// Prepares the screen from the tile's data before the server answers: card backs and countdown are
// set here, prices and collection only in OnDeck. A locked deck, or a tap while the guard is held,
// changes nothing.
void LuckyCards::SelectDeck(const std::string& deckId, bool isLocked) {
    if (isButtonClicked || isLocked) return;
    backButtonBehaviorType = 1;
    currentDeckId = deckId;
    // The drawer's cells belong to the deck opened before, so they must be made again for this
    // one.
    collection->MarkNotBuilt();
    for (const Ref<CardDeck>& tile : decks) {
        if (!tile || tile->data.deckId != deckId) continue;
        DressCards(tile->data);
        StartLimitedCountdown(tile->data);
    }
    WebCom::instance->Request(this, "luckycards/get/deck", {{"id", deckId}}, &LuckyCards::OnDeck,
                              {.holding = isButtonClicked, .busy = true});
}

void LuckyCards::DressCards(const DeckData& deck) {
    for (const Ref<CardController>& card : cards) {
        card->SetLimited(deck.isLimited);
        if (deck.isLimited) card->imgLimitedCardBack->Load(deck.PicturePath("card-back.png"));
    }
}

// An ordinary deck counts as 0 seconds left, so it hides the timer just as a limited deck past its
// deadline does. At least one whole second is needed to start a countdown.
void LuckyCards::StartLimitedCountdown(const DeckData& deck) {
    const int secondsLeft = deck.isLimited ? deck.SecondsLeft(Time::SinceStart()) : 0;
    goTimer->SetActive(secondsLeft >= 1);
    if (secondsLeft >= 1) timer->StartCountdown(secondsLeft, {this, &LuckyCards::OnLimitedCountdownEnd});
}

// In the list, where the back type is 0, only the decks are requested again; at the cards she is
// first taken back to the list.
void LuckyCards::OnLimitedCountdownEnd() {
    // The deck is over whatever is under way, so the busy indicator that holds the back button back does not hold this.
    if (backButtonBehaviorType == 1) BackToDeckList();
    RequestDecks();
}

// A deal

void LuckyCards::OnDeck(const Json& answer) {
    ShowDeckList(false);
    // Prices go to the cards before ResetCards, because HandOut calls ChangeCardPrice on them as
    // it begins. ResetCards only starts that routine, so FinishDeck runs while the cards are still
    // flying in.
    SetCardsPrices(answer["price"]);
    collection->ReadDeck(answer);
    isButtonClicked.Release();
    ResetCards();
    collection->FinishDeck(answer);
}

void LuckyCards::SetCardsPrices(const Json& price) {
    const Price cardPrice = ParseCardPrice(price);
    for (const Ref<CardController>& card : cards) card->SetPrice(cardPrice.amount, cardPrice.currency);
}

void LuckyCards::ResetCards() {
    for (const Ref<CardController>& card : cards) card->ResetCard();
    activeCenteredCard = {};
    ToggleResetCardsButton(false);
    StartRoutine(HandOut());
}

void LuckyCards::SetDealButtons(bool on) {
    for (const Ref<CardController>& card : cards) card->btnPriceContainer->SetInteractable(on);
    btnBack->SetInteractable(on);
}

Routine LuckyCards::HandOut() {
    GUIManager::instance->SetPerformance(Performance::High, 1);
    for (const Ref<CardController>& card : cards) card->ChangeCardPrice();
    SetDealButtons(false);
    for (const Ref<CardController>& card : cards) card->node->SetLocalPosition(startPosition);
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->node->SetLocalPosition(cards[i]->defaultCardPosition);
        cards[i]->StartRoutine(cards[i]->FlyIn(startPosition));
        co_await Seconds(kDealInterval);
    }
    co_await Seconds(kDealSettle);
    SetDealButtons(true);
}

// A free card, with amount 0 or no currency, is sent at once; a priced one goes through the
// spending prompt, which gets the pick as its follow-up. The pick holds a Ref to the card, not the
// raw pointer.
void LuckyCards::ChooseCard(CardController* chosenCardController) {
    if (isButtonClicked || !chosenCardController) return;
    const Price price{chosenCardController->cardPriceType, chosenCardController->cardPrice};
    const Ref<CardController> card = chosenCardController;
    const Action pick{this, [this, card] { SendPick(card); }};
    if (price.amount > 0 && price.currency != Resource::None)
        spending.Pay(price, Tests::EveryCurrency, pick);
    else
        pick();
}

void LuckyCards::SendPick(Ref<CardController> card) {
    // The guard is tested again, since the spending prompt may have stood between ChooseCard and
    // this call.
    if (isButtonClicked || !card) return;
    // The request numbers cards one higher than `deckCardNumber`, so number 0 is sent as 1.
    WebCom::instance->Request(this, "luckycards/open/deck", {{"id", currentDeckId}, {"card", card->deckCardNumber + 1}},
                              [this, card](const Json& answer) { OnPick(card, answer); },
                              {.holding = isButtonClicked,
                               .busy = true,
                               // However the pick ends, the deal goes on: she may pick again, or leave. An
                               // accepted pick, whose answer comes right after, takes them back for the reveal.
                               .onEnd = {this, [this] { SetDealButtons(true); }}});
    SetDealButtons(false);
}

void LuckyCards::OnPick(Ref<CardController> card, const Json& answer) {
    // A refusal only shows its message. The buttons were already given back when the request
    // ended, so she can pick again.
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    SetDealButtons(false);
    ReadLadyStats(answer);
    UpdateFreeTry(answer["limited_deck"]["notifications_info"]);
    const Json& rewards = answer["rewards"];
    // Rewards match cards by position, and the shorter of the two lists ends the loop. They must
    // be in place before the cards rotate to show them.
    for (size_t i = 0; i < cards.size() && i < rewards.Items().size(); ++i) {
        cards[i]->reward = CardReward::Parse(rewards.Items()[i]);
        if (cards[i]->reward->awarded) RefreshSpentCounters(answer["price"], cards[i]->reward->type);
    }
    GUIManager::instance->SetPerformance(Performance::High, 2);
    card->isClicked = true;
    card->node->SetAsLastSibling();
    card->Rotate();
    SetCardsPrices(answer["price"]);
    StartRoutine(Reveal(card));
    activeCenteredCard = card;
}

// Turns the cards that were not picked, after a pause for the picked one. Only the back button is
// given back here; the price buttons stay off until the next HandOut.
Routine LuckyCards::Reveal(Ref<CardController> picked) {
    co_await Seconds(picked && picked->isCentered ? kRevealAfterCentre : kRevealAfterSide);
    for (const Ref<CardController>& card : cards)
        if (card != picked) card->Rotate();
    btnBack->SetInteractable(true);
}

// What the pick cost rolls at once; a reward in that same currency rolls when its particles arrive.
void LuckyCards::RefreshSpentCounters(const Json& price, int rewardCode) {
    HudCounters counters;
    // The answer's "credits" are the diamonds of the counters, as in ParseCardPrice.
    if (price.Has("dollars") && rewardCode != CardRewardCode::Dollars)
        counters = {.updateDiamonds = false, .updateEmeralds = false, .updatePopularity = false, .updateEnergy = false};
    else if (price.Has("credits") && rewardCode != CardRewardCode::Diamonds)
        counters = {.updateDollars = false, .updateEmeralds = false, .updatePopularity = false, .updateEnergy = false};
    GUIManager::instance->PopulateHud(counters);
}

// A limited deck's free try marks the events popup's row and the footer's events button.
void LuckyCards::UpdateFreeTry(const Json& notificationsInfo) {
    if (!notificationsInfo.IsObject()) return;
    EventsData.UpdateEventNotification(notificationsInfo.TryGetString("event_id"),
                                       notificationsInfo.TryGetBool("has_free_try"));
    GUIManager::instance->UpdateFooterEventsNotification();
}

void LuckyCards::ReadLadyStats(const Json& answer) {
    if (answer["lady_stats"].IsObject()) PlayerData.Parse(answer["lady_stats"]);
}

// Null when no card is centred, so callers must test the result.
CardController* LuckyCards::CentreCard() const {
    for (const Ref<CardController>& card : cards)
        if (card->isCentered) return card.Get();
    return nullptr;
}

void LuckyCards::ToggleResetCardsButton(bool showButton) {
    btnResetCards->SetActive(showButton);
}

// Ways out

void LuckyCards::OnBackClicked() {
    // While the loading circle shows, the tap is ignored, so she does not leave in the middle of a
    // request.
    if (GUIManager::instance->loadingCircle->IsActive()) return;
    if (backButtonBehaviorType == 0) {
        GUIManager::instance->TransitionToNextScene("CarnivalStreet");
        return;
    }
    BackToDeckList();
}

// Undoes what SelectDeck set: the drawer closes while its screen is still up, the guard is
// released so that another deck can be chosen, and the id returns to its initial "0".
void LuckyCards::BackToDeckList() {
    collection->Close();
    ShowDeckList(true);
    isButtonClicked.Release();
    currentDeckId = "0";
}

} // namespace velmora
