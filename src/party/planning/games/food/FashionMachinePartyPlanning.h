#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/net/RequestSettings.h"
#include "core/net/TapGuard.h"
#include "events/prize_games/fashion_machine/board/FashionMachineBuyJokersWindowController.h"
#include "events/prize_games/fashion_machine/board/FashionMachineGame.h"
#include "events/prize_games/fashion_machine/board/FashionMachineStartGameWindowController.h"
#include "party/planning/views/WindowDialogs.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The food step's bingo: the fashion machine's board, played over the planning's "party/planning/food/" routes.
///
/// The food step makes one for each game from `kTemplate`, sets the two actions and hands it its step-data answer;
/// after that the machine asks for the step data itself after every action. A new game bought here is the food
/// step's to show: it destroys this machine and makes the next.
class FashionMachinePartyPlanning : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/PartyPlanning/Games/FoodMachine";
    static constexpr const char* PartyPlanningStepKey = "food";
    static constexpr int DefaultNewGamePrice = 3;
    static constexpr int DefaultNewGamePriceCurrency = 3;
    static constexpr int DollarSpinPrice = 300;
    static constexpr int EnergySpinPrice = 1;
    static constexpr int DiamondSpinPrice = 1;
    static constexpr int ComponentTargetCount = 5;

    /// Reads a step-data answer (or its "data") into the board. Without `firstLoadOfGame` the board is marked from
    /// the reels only once a cell has been marked.
    void GetGameRequestDone(const Json& answer, bool firstLoadOfGame = false);
    /// Asks for the step data, or, while another request keeps the machine busy, as soon as it is done.
    void GetGameRequest();

    void OnClickBoardGameElement(BoardGameElement* cell);
    void MakeSpinRequest(Button* button);
    void OnPressNewGame() { NewGameRequest(true); }
    void NewGameRequest(bool resetPanel);
    void GetMiniJokerPricesRequest() { GetJokerPrices(miniJokerValue); }
    void GetSuperJokerPricesRequest() { GetJokerPrices(superJokerValue); }
    void BuyJokersRequest();
    void BuyJokersConfirm();
    void OnClickShopListButton();
    void OnClickBackButton();
    void ActivateObject(Node* object) { object->SetActive(true); }
    void DeactivateObject(Node* object) { object->SetActive(false); }
    /// "{owned}/5" on the text registered for each component key.
    void ParseComponents(const Json& owned);

    /// Run after a new game has been bought.
    Action NewGameAction;
    /// Run when the server reports the game complete.
    Action GameCompleteAction;

    int miniJokersOwned = 0;
    int superJokersOwned = 0;
    bool boardElementFlipped = false;
    /// Serialises the game-state, new-game and joker requests and the back button.
    TapGuard isButtonClicked;

    PIECE(FashionMachineGame, game);
    PIECE(Node, gameBoard);
    PIECE(FashionMachineStartGameWindowController, startGameWindow);
    PIECE(FashionMachineBuyJokersWindowController, buyJokersWindow);
    PIECE(Label, buyJokersWindowTitle);
    PIECE(PopupController, componentList);
    PIECES(Label, txtComponents);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void OnDetach() override;
    void LiftDialogsOverWindow();

    void ReadGame(const Json& state);
    void ShowJokers();
    static void ShowJokerCounter(int owned, Label& amountText, Node& haveImage, Node& dontHaveImage);
    void SendNewGame(bool resetPanel);
    void OnNewGameDone(bool resetPanel, const Json& answer);
    void SendSpin(const std::string& type);
    void OnSpinDone(const std::string& type, const Json& answer);
    void OnMarkDone(int cellIndex, const Json& answer);
    void GetJokerPrices(int jokerType);
    void OnJokerPricesDone(int jokerType, const Json& answer);
    void OnJokersBought(const Json& answer);
    /// The settings that every busy request shares; a game-state request that waited goes out once it ends.
    RequestSettings Busy();
    void SendWaitingGameRequest();

    PIECE(Label, miniJokerAmountText);
    PIECE(Label, superJokerAmountText);
    PIECE(Node, newGameHaveMiniJokersImage);
    PIECE(Node, newGameDontHaveMiniJokersImage);
    PIECE(Node, newGameHaveSuperJokersImage);
    PIECE(Node, newGameDontHaveSuperJokersImage);
    PIECE(Button, btnMiniJokers);
    PIECE(Button, btnSuperJokers);
    PIECE(Button, btnShops);
    OPTIONAL_PIECE(Button, btnInfo);

    std::map<std::string, Ref<Label>> componentTexts;
    /// A game-state request was asked for while the machine was busy.
    bool isGameRequestWaiting = false;
    /// The dialogs laid over the planning window, which this board still owns.
    WindowDialogs windowDialogs;
};

} // namespace velmora
