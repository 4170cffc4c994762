#pragma once

#include <vector>

#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/lucky_cards/LuckyCardsData.h"

namespace velmora {

class LuckyCards;

/// A deck in the list: limited with its own pictures, open with its name, or locked until a level.
class CardDeck : public Component {
public:
    void SetDeckData(const DeckData& deck);
    void SelectDeck();

    DeckData data;

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Node, goLimitedDeck);
    PIECES(DownloadedImageHandler, imgLimitedCardBacks);
    PIECE(DownloadedImageHandler, imgClock);
    PIECE(Node, goUnlockedDeck);
    PIECE(Label, txtUnlockedInfo);
    PIECE(Node, goLockedDeck);
    PIECE(Label, txtLockedInfo);
    Ref<LuckyCards> sceneScript;
};

} // namespace velmora
