/*
 * Shows one deck in the list in one of three looks and reports a tap on it to the LuckyCards
 * scene. SetDeckData chooses the look and keeps the deck's record, which SelectDeck reads later,
 * so it must run before a tap can name the right deck.
 */
#include "events/prize_games/lucky_cards/CardDeck.h"

#include "core/text/Translation.h"
#include "events/prize_games/lucky_cards/LuckyCards.h"

namespace velmora {

REGISTER_COMPONENT(CardDeck);

void CardDeck::OnCreate() {
    sceneScript = node->GetInParents<LuckyCards>();
    button->onClick.Connect(this, &CardDeck::SelectDeck);
}

void CardDeck::SetDeckData(const DeckData& deck) {
    data = deck;
    goLimitedDeck->SetActive(deck.isLimited);
    // Limited is tested before locked, so a deck that is both shows its limited pictures; its lock
    // still reaches the scene through SelectDeck.
    if (deck.isLimited) {
        // The tile's template shows the unlocked look; a limited deck shows its own pictures alone.
        goUnlockedDeck->SetActive(false);
        goLockedDeck->SetActive(false);
        for (const Ref<DownloadedImageHandler>& back : imgLimitedCardBacks) back->Load(deck.PicturePath("cards.png"));
        imgClock->Load(deck.PicturePath("clock.png"));
        return;
    }
    goUnlockedDeck->SetActive(!deck.locked);
    goLockedDeck->SetActive(deck.locked);
    if (deck.locked)
        txtLockedInfo->SetText(Translate("LuckyCards_LevelRequired", deck.minLevel));
    else
        txtUnlockedInfo->SetText(deck.deckId);
}

void CardDeck::SelectDeck() {
    // A locked deck is passed on too, with its flag, which leaves the response to the scene.
    if (sceneScript) sceneScript->SelectDeck(data.deckId, data.locked);
}

} // namespace velmora
