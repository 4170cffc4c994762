#pragma once

#include <vector>

#include "core/net/TapGuard.h"
#include "events/prize_games/fashion_machine/board/FashionMachineBuyJokersWindowController.h"
#include "events/prize_games/fashion_machine/board/FashionMachineGame.h"
#include "events/prize_games/fashion_machine/board/FashionMachineStartGameWindowController.h"
#include "events/prize_games/fashion_machine/components/ComponentList.h"

namespace velmora {

/// The scene "FashionMachine": plays the machine's board against the server, sells jokers and leads to the shops.
///
/// The scene stays covered until the first game answer. A game answer without a board means that no game runs,
/// and a new one is asked for, once.
class FashionMachineReworked : public Component {
public:
    void OnClickBoardGameElement(BoardGameElement* cell);
    void MakeSpinRequest(Button* button);
    void NewGameRequest();
    void GetMiniJokerPricesRequest() { GetJokerPrices(miniJokerValue); }
    void GetSuperJokerPricesRequest() { GetJokerPrices(superJokerValue); }
    void BuyJokersRequest();
    void OnClickShopListButton();
    void OnClickBackButton();
    void ActivateObject(Node* object) { object->SetActive(true); }
    void DeactivateObject(Node* object) { object->SetActive(false); }

    int miniJokersOwned = 0;
    int superJokersOwned = 0;
    int dollarSpinPrice = 0;
    int energySpinPrice = 0;
    int diamondSpinPrice = 0;

private:
    void OnCreate() override;
    void OnStarted() override;

    void LoadGame(bool isSceneStart);
    void OnSettings(const Json& answer);
    void ShowJokerCounter(int owned, Label& amountText, Node& haveImage, Node& dontHaveImage);
    void RequestGame(bool showsBusyCircle = false);
    void OnGame(const Json& answer);
    /// A game answer that cannot be shown: the reels may stop and the scene is uncovered.
    void ReleaseScene();
    void ReleaseReels();
    void Uncover();
    void ReadCounters(const Json& answer);
    void SendNewGame();
    void OnNewGame(const Json& answer);
    void SendSpin(const std::string& kind);
    void OnSpin(const Json& answer);
    void OnMark(int cellIndex, const Json& answer);
    void GetJokerPrices(int jokerType);
    void OnJokerPrices(int jokerType, const Json& answer);
    void ConfirmJokersPurchase();
    void OnJokersBought(const Json& answer);
    static void TakeLadyStats(const Json& answer);

    PIECE(FashionMachineGame, game);
    PIECE(Node, gameBoard);
    PIECE(FashionMachineBuyJokersWindowController, buyJokersWindow);
    PIECE(Label, txtBuyJokersPopupTitle);
    PIECE(Label, txtBuyJokersPopupDescription);
    PIECE(Label, miniJokerAmountText);
    PIECE(Label, superJokerAmountText);
    PIECE(Node, newGameHaveMiniJokersImage);
    PIECE(Node, newGameDontHaveMiniJokersImage);
    PIECE(Node, newGameHaveSuperJokersImage);
    PIECE(Node, newGameDontHaveSuperJokersImage);
    PIECE(Button, btnMiniJokers);
    PIECE(Button, btnSuperJokers);
    PIECE(Button, btnShops);
    PIECE(Button, btnBack);
    PIECE(Button, btnInfo);
    PIECE(FashionMachineStartGameWindowController, startGameWindow);
    PIECE(Node, transformCanvas);
    Ref<ComponentList> componentList;

    bool firstLoadOfGame = false;
    bool hasNewGameTransitionFinished = true;
    bool boardElementFlipped = false;
    /// An automatic new game has been asked for since the last board arrived.
    bool hasAskedForMissingGame = false;
    TapGuard isButtonClicked;
    TapGuard isNewGameRequested;
};

} // namespace velmora
