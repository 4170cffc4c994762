#pragma once

#include <string>
#include <vector>

#include "core/net/TapGuard.h"
#include "events/prize_games/lucky_cards/CardController.h"
#include "events/prize_games/lucky_cards/CardDeck.h"
#include "events/prize_games/lucky_cards/DeckCollection.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The scene "LuckyCards": she chooses a deck, pays for one of three cards and wins what lies under it; the others
/// turn over to show what they held. Items count toward the deck's collection, in the drawer of `DeckCollection`.
class LuckyCards : public Component {
public:
    /// A deck to open once the list is shown, as the events popup's limited decks ask. Cleared when used.
    static inline std::string AutoOpenDeckId;

    void SelectDeck(const std::string& deckId, bool isLocked);
    void ChooseCard(CardController* chosenCardController);
    void OnBackClicked();
    /// Deals the open deck again.
    void ResetCards();
    void ToggleResetCardsButton(bool showButton);
    void UpdateRewards(const std::string& id) { collection->UpdateRewards(id); }
    void OnGetReward() { collection->OnGetReward(); }
    CardController* CentreCard() const;

    std::string currentDeckId = "0";
    int backButtonBehaviorType = 0;
    Ref<CardController> activeCenteredCard;
    PIECES(CardController, cards);

private:
    void OnCreate() override;
    void OnStarted() override;

    void ShowDeckList(bool isList);
    void BackToDeckList();
    void CloseCollectionOnBack(bool* isTaken);
    void RequestDecks();
    void OnDecks(const Json& answer);
    void DressCards(const DeckData& deck);
    void StartLimitedCountdown(const DeckData& deck);
    void OnLimitedCountdownEnd();
    void OnDeck(const Json& answer);
    void SetCardsPrices(const Json& price);
    Routine HandOut();
    void SetDealButtons(bool on);
    void SendPick(Ref<CardController> card);
    void OnPick(Ref<CardController> card, const Json& answer);
    Routine Reveal(Ref<CardController> picked);
    static void ReadLadyStats(const Json& answer);
    static void UpdateFreeTry(const Json& notificationsInfo);
    static void RefreshSpentCounters(const Json& price, int rewardCode);

    PIECE(Node, chooseDeckContainer);
    PIECE(ScrollView, decksScroll);
    PIECE(Node, decksParent);
    PIECE(CardDeck, deckTemplate);
    PIECE(Node, goRollCardsScreen);
    PIECE(Node, goTimer);
    PIECE(Timer, timer);
    PIECE(Button, btnResetCards);
    PIECE(Button, btnBack);
    PIECE(DeckCollection, collection);
    PROPERTY(Vec2, startPosition, Vec2(150, -1000));

    std::vector<DeckData> decksData;
    std::vector<Ref<CardDeck>> decks;
    TapGuard isButtonClicked;
    SpendingPrompt spending;
};

} // namespace velmora
