/*
 * Plays the food step's bingo by sending each action to the server and redrawing the board from
 * the step data that follows. Spins, marks, joker purchases and new games have their own routes;
 * once accepted they lead to GetGameRequest, except a new game bought with a panel reset, which is
 * handed to NewGameAction. GetGameRequestDone then turns the answer into counters, prices, grid
 * and reels. The guard isButtonClicked lets one state, new-game or joker request run at a time,
 * and a state request that finds it held is remembered and sent later. Spins and marks do not hold
 * the guard.
 */
#include "party/planning/games/food/FashionMachinePartyPlanning.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

namespace {

constexpr char kGameRoute[] = "party/planning/get/step/data";

/// A member that the server sends as a JSON boolean; its word "true" does not count.
bool JsonTrue(const Json& value) {
    return value.IsBool() && value.AsBool();
}

} // namespace

REGISTER_COMPONENT(FashionMachinePartyPlanning);

void FashionMachinePartyPlanning::OnCreate() {
    game->isPartyPlanningMachine = true;
    // The handler keeps its own copy of the reference, since the loop variable is gone by the time
    // a cell is pressed.
    for (const Ref<BoardGameElement>& cell : game->boardGameElements)
        cell->button->onClick.Connect(this, [this, cell] { OnClickBoardGameElement(cell.Get()); });
    for (Button* button : {game->freeSpinButton.Get(), game->dollarSpinButton.Get(), game->energySpinButton.Get(),
                           game->diamondSpinButton.Get()})
        button->onClick.Connect(this, [this, button = Ref<Button>(button)] { MakeSpinRequest(button.Get()); });
    // Both buttons share one handler; NewGameRequest decides from the board's free flag whether a
    // payment comes first.
    game->newFreeGameButton->onClick.Connect(this, &FashionMachinePartyPlanning::OnPressNewGame);
    game->newPaidGameButton->onClick.Connect(this, &FashionMachinePartyPlanning::OnPressNewGame);
    btnMiniJokers->onClick.Connect(this, &FashionMachinePartyPlanning::GetMiniJokerPricesRequest);
    btnSuperJokers->onClick.Connect(this, &FashionMachinePartyPlanning::GetSuperJokerPricesRequest);
    buyJokersWindow->btnBuy->onClick.Connect(this, &FashionMachinePartyPlanning::BuyJokersRequest);
    btnShops->onClick.Connect(this, &FashionMachinePartyPlanning::OnClickShopListButton);
    if (btnInfo) btnInfo->onClick.Connect(this, [this] { startGameWindow->Open(false); });
}

void FashionMachinePartyPlanning::OnStarted() {
    isButtonClicked.Release();
    LiftDialogsOverWindow();
}

// The board lies scaled in a corner of the planning window, under its title, tabs and the food's name.
void FashionMachinePartyPlanning::LiftDialogsOverWindow() {
    windowDialogs.Lift(*node, {startGameWindow->node, buyJokersWindow->node, componentList->node});
}

// Its dialogs belong to the food step, and close as she leaves it.
void FashionMachinePartyPlanning::OnDisable() {
    windowDialogs.Close();
}

// What went up to the window goes with the board, which a new game replaces.
void FashionMachinePartyPlanning::OnDetach() {
    windowDialogs.Drop();
}

// The game's state

void FashionMachinePartyPlanning::GetGameRequestDone(const Json& answer, bool firstLoadOfGame) {
    // Released before the early returns below, so that a completed game does not leave the machine
    // locked.
    isButtonClicked.Release();
    // Accepts both the whole answer and its bare "data", as the food step may hand over either.
    const Json& state = answer.Has("data") ? answer["data"] : answer;
    if (!gameBoard->IsActive()) gameBoard->SetActive(true);
    // The server says that there is no game left by the word "false" in place of the food, in
    // upper or lower case. Nothing else of the answer is then read.
    if (ToLower(state["food"].Text()) == "false") {
        if (GameCompleteAction) GameCompleteAction();
        return;
    }
    miniJokersOwned = state["settings"].TryGetInt("jokers");
    superJokersOwned = state["settings"].TryGetInt("super_jokers");
    ShowJokers();

    const bool isFree = JsonTrue(state["newGameFree"]);
    const bool hasPrice = state.Has("price");
    game->IsNewGameFree(isFree);
    // A free game sets price and currency to 0. Otherwise the server's price counts, and without
    // one both defaults apply: an amount of 3 in currency 3.
    game->newPaidGamePrice = isFree ? 0 : hasPrice ? state["price"].TryGetInt("amount") : DefaultNewGamePrice;
    game->newGamePriceCurrencyIndex = isFree     ? 0
                                      : hasPrice ? state["price"].TryGetInt("currency")
                                                 : DefaultNewGamePriceCurrency;

    // Without a game object there is nothing to play: the board is cleared and the new-game button
    // offered.
    if (state["game"].IsObject()) {
        ReadGame(state["game"]);
    } else {
        game->ResetGame();
        game->IsNewGameButtonActive(true);
    }
    if (state.Has("ownedComponents")) ParseComponents(state["ownedComponents"]);
    // Comes after ReadGame, so that the reels stop on the results just read and not on the
    // previous ones.
    if (game->IsSpinningActive()) game->StopSpin();
    // A board loaded with no spin on offer can go straight to matching the numbers already drawn.
    // If a spin is available, the flag below decides, and it is false on a new machine.
    if (firstLoadOfGame && !game->IsSpinAvailable()) {
        game->CheckForMatchingNumbers();
        return;
    }
    if (boardElementFlipped && !game->IsSpinningActive()) game->CheckForMatchingNumbers();
}

// Fills counters, prices, cells and reels from the "game" object. The three prices are shown as
// the server's own text.
void FashionMachinePartyPlanning::ReadGame(const Json& state) {
    game->freeSpinsCount = state.TryGetInt("free_spins");
    game->dollarSpinsCount = state.TryGetInt("dollar_spins");
    game->energySpinsCount = state.TryGetInt("energy_spins");
    game->dollarSpinAmountText->SetText(std::to_string(game->dollarSpinsCount));
    game->energySpinAmountText->SetText(std::to_string(game->energySpinsCount));
    game->dollarSpinPriceText->SetText(state["dollar_spins_price"].Text());
    game->diamondSpinPriceText->SetText(state["credits_spins_price"].Text());
    game->energySpinPriceText->SetText(state["energy_spins_price"].Text());
    game->UpdateBoardGameElements(state["grid"]);
    // An empty spin text leaves the reels' elements as they are.
    if (!state["spin"].Text().empty()) game->UpdateSpinGameElements(state["spin"]);
    game->IsSpinAvailable(JsonTrue(state["spin_active"]));
    if (game->IsSpinAvailable()) game->ShowSpinButtons();
    game->IsNewGameButtonActive(JsonTrue(state["new_game_active"]));
}

void FashionMachinePartyPlanning::ShowJokers() {
    ShowJokerCounter(miniJokersOwned, *miniJokerAmountText, *newGameHaveMiniJokersImage,
                     *newGameDontHaveMiniJokersImage);
    ShowJokerCounter(superJokersOwned, *superJokerAmountText, *newGameHaveSuperJokersImage,
                     *newGameDontHaveSuperJokersImage);
}

// An owned count of 3 shows "3x" and the first picture; 0 hides the amount and shows the other
// picture.
void FashionMachinePartyPlanning::ShowJokerCounter(int owned, Label& amountText, Node& haveImage, Node& dontHaveImage) {
    const bool hasJokers = owned >= 1;
    amountText.SetText(hasJokers ? std::to_string(owned) + "x" : "");
    amountText.SetActive(hasJokers);
    haveImage.SetActive(hasJokers);
    dontHaveImage.SetActive(!hasJokers);
}

void FashionMachinePartyPlanning::ParseComponents(const Json& owned) {
    // An answer without counts leaves the texts as they stand.
    if (!owned.IsObject() || owned.Size() == 0) return;
    // Built on first use. Keys count from 1, so txtComponents[0] answers to "component_1".
    if (componentTexts.empty()) {
        for (size_t i = 0; i < txtComponents.size(); ++i)
            componentTexts["component_" + std::to_string(i + 1)] = txtComponents[i];
    }
    for (const auto& [key, count] : owned.Members()) {
        const auto text = componentTexts.find(key);
        // Keys without a label of their own are skipped. A count of 2 is written as "2/5".
        if (text == componentTexts.end() || !text->second) continue;
        text->second->SetText(count.Text() + "/" + std::to_string(ComponentTargetCount));
    }
}

// A game-state request asked for while another request runs waits for it, rather than being dropped: only its
// answer lets turning reels stop, and marks wait for them.
void FashionMachinePartyPlanning::GetGameRequest() {
    if (isButtonClicked) {
        isGameRequestWaiting = true;
        return;
    }
    // Cleared before sending, as this request also serves the one that waited.
    isGameRequestWaiting = false;
    RequestSettings settings = Busy();
    // Reels stop however the request ends: a lost answer would leave them turning, and the marks ignored.
    settings.onEnd = {this, [this] {
                          // The handler has normally stopped the reels by now, so this acts only
                          // when they are still turning.
                          if (game->IsSpinningActive()) game->StopSpin();
                          // The assignment above replaces the onEnd that Busy set, so the waiting
                          // request has to be sent from here as well.
                          SendWaitingGameRequest();
                      }};
    WebCom::instance->Request(
        this, kGameRoute, {{"step", PartyPlanningStepKey}}, [this](const Json& answer) { GetGameRequestDone(answer); },
        std::move(settings));
}

RequestSettings FashionMachinePartyPlanning::Busy() {
    return {.holding = isButtonClicked, .onEnd = {this, [this] { SendWaitingGameRequest(); }}};
}

// After the handler, so that a handler that asks for the state itself sends one request, not two.
void FashionMachinePartyPlanning::SendWaitingGameRequest() {
    if (!isGameRequestWaiting) return;
    // Both conditions are tested again when the delayed call runs: the handler may have sent the
    // request already, which clears the flag, or another request may hold the guard, and then its
    // end tries again.
    After(0, [this] {
        if (isGameRequestWaiting && !isButtonClicked) GetGameRequest();
    });
}

// New games

void FashionMachinePartyPlanning::NewGameRequest(bool resetPanel) {
    // A free game skips the payment. For a paid one SendNewGame is the callback of the payment.
    if (game->IsNewGameFree()) return SendNewGame(resetPanel);
    // The price is paid in the currency that the board shows beside it, as the carnival's machine pays it.
    PayOrTopUp(NewGamePrice(game->newPaidGamePrice, game->newGamePriceCurrencyIndex), Tests::EveryCurrency,
               {this, [this, resetPanel] { SendNewGame(resetPanel); }});
}

void FashionMachinePartyPlanning::SendNewGame(bool resetPanel) {
    // Tested at sending time, because another request may have started while the payment was being
    // settled.
    if (isButtonClicked) return;
    WebCom::instance->Request(
        this, "party/planning/food/new/game", {{"step", PartyPlanningStepKey}},
        [this, resetPanel](const Json& answer) { OnNewGameDone(resetPanel, answer); }, Busy());
}

void FashionMachinePartyPlanning::OnNewGameDone(bool resetPanel, const Json& answer) {
    if (!IsAccepted(answer)) {
        NotifyMessage(answer);
        return;
    }
    GUIManager::instance->UpdatePlayerResources();
    // Without a panel reset this machine stays and reloads its own state.
    if (!resetPanel) return GetGameRequest();
    // Must stay the last statement: the action lets the food step destroy this machine, so no
    // member may be touched after it.
    if (NewGameAction) NewGameAction();
}

// Spins

void FashionMachinePartyPlanning::MakeSpinRequest(Button* button) {
    // The board settles the payment for the pressed button and passes the spin's type on to
    // SendSpin.
    game->PayForSpin(button, {DollarSpinPrice, EnergySpinPrice, DiamondSpinPrice},
                     {this, &FashionMachinePartyPlanning::SendSpin});
}

void FashionMachinePartyPlanning::SendSpin(const std::string& type) {
    // Spins do not hold the guard, so the disabled buttons keep a second one from being sent.
    // onEnd enables them however the request ends.
    game->MakeSpinButtonsInteractable(false);
    WebCom::instance->Request(this, "party/planning/food/new/spin", {{"type", type}, {"step", PartyPlanningStepKey}},
                              [this, type](const Json& answer) { OnSpinDone(type, answer); },
                              {.onEnd = {this, [this] { game->MakeSpinButtonsInteractable(true); }}});
}

void FashionMachinePartyPlanning::OnSpinDone(const std::string& type, const Json& answer) {
    GUIManager& gui = *GUIManager::instance;
    if (IsAccepted(answer)) {
        // The reels start before the state is asked for, since the answer to that request is what
        // stops them.
        game->StartSpin();
        gui.UpdatePlayerResources();
        GetGameRequest();
        return;
    }
    if (!answer.Has("message")) return;
    NotifyMessage(answer);
    // After a refusal with a message, the matching shop or panel opens only if the balance is
    // below the price: 250 dollars against 300 opens the dollar deals, while 300 shows just the
    // message.
    if (type == kDollarSpin && PlayerData.dollars < DollarSpinPrice) {
        gui.OnVipShopClick(0, DealCategoryType::Dollars);
    } else if (type == kEnergySpin && PlayerData.arenaEnergy < EnergySpinPrice) {
        gui.OnClickOpenEnergyPanel();
    } else if (type == kDiamondSpin && PlayerData.diamonds < DiamondSpinPrice) {
        gui.OnVipShopClick(0, DealCategoryType::Diamonds);
    }
}

// Marks

void FashionMachinePartyPlanning::OnClickBoardGameElement(BoardGameElement* cell) {
    // Cells do not react while the reels turn, as the drawn numbers are not settled yet.
    if (game->IsSpinningActive()) return;
    SoundManager::instance->PlayTap();
    // Cells are numbered row by row: in a grid 5 wide, column 2 of row 1 is 2 + 5 * 1 = 7. The
    // answer's handler gets this number and not the cell's pointer.
    const int index = cell->positionCol + gridSize * cell->positionRow;
    WebCom::instance->Request(
        this, "party/planning/food/mark/number",
        {{"step", PartyPlanningStepKey}, {"row", cell->positionRow}, {"column", cell->positionCol}},
        [this, index](const Json& answer) { OnMarkDone(index, answer); });
}

void FashionMachinePartyPlanning::OnMarkDone(int cellIndex, const Json& answer) {
    // A garbled answer says nothing of the mark, so only a readable one turns the cell.
    const std::string status = answer["status"].Text();
    // In a readable answer every status but "0" counts as marked, "3" included.
    const bool isMarked = answer.IsObject() && status != "0";
    if (isMarked && cellIndex >= 0 && cellIndex < static_cast<int>(game->boardGameElements.size()))
        game->boardGameElements[cellIndex]->Flip();
    // Win lines are animated before completion is looked at, so the completing mark starts its
    // animation too.
    FashionMachineGame::WinLines won = FashionMachineGame::ReadWinLines(answer["animate"]);
    if (!won.lines.empty()) StartRoutine(game->AnimateWinCombination(std::move(won.rewards), std::move(won.lines)));
    // "3" reports the game complete. With no action set, the mark is treated as an ordinary one
    // and the state is reloaded.
    if (status == "3" && GameCompleteAction) {
        GameCompleteAction();
        return;
    }
    if (!isMarked) return;
    // Set before the request, because GetGameRequestDone reads it to decide whether to check for
    // matches.
    boardElementFlipped = true;
    GetGameRequest();
}

// Jokers

void FashionMachinePartyPlanning::GetJokerPrices(int jokerType) {
    if (isButtonClicked) return;
    // Any type other than the mini joker's uses the super joker's route; OnJokerPricesDone picks
    // the title by the same test.
    const char* route =
        jokerType == miniJokerValue ? "party/planning/food/view/jokers" : "party/planning/food/view/superjokers";
    WebCom::instance->Request(
        this, route, {{"step", PartyPlanningStepKey}},
        [this, jokerType](const Json& answer) { OnJokerPricesDone(jokerType, answer); }, Busy());
}

void FashionMachinePartyPlanning::OnJokerPricesDone(int jokerType, const Json& answer) {
    // The offers are filled in and the start window hidden before the joker window opens, so it
    // appears with its contents ready.
    buyJokersWindow->ShowOffers(jokerType, answer["packets"]);
    startGameWindow->Hide();
    const bool isMini = jokerType == miniJokerValue;
    buyJokersWindowTitle->SetText(Translate(isMini ? "FashionMachine_BuyMiniJoker" : "FashionMachine_BuySuperJoker"));
    buyJokersWindow->Open();
}

void FashionMachinePartyPlanning::BuyJokersRequest() {
    // The window handles the payment for the chosen bubble and then calls BuyJokersConfirm.
    buyJokersWindow->PayForChosen({this, &FashionMachinePartyPlanning::BuyJokersConfirm});
}

void FashionMachinePartyPlanning::BuyJokersConfirm() {
    const Ref<BuyJokerBubble> bubble = buyJokersWindow->selectedBuyJokerBubble;
    // Nothing is sent without a chosen bubble or while another request holds the guard.
    if (isButtonClicked || !bubble) return;
    const bool isSuper = bubble->type == superJokerValue;
    WebCom::instance->Request(this, isSuper ? "party/planning/food/buy/superjokers" : "party/planning/food/buy/jokers",
                              {{"step", PartyPlanningStepKey}, {"amount", bubble->Amount}},
                              &FashionMachinePartyPlanning::OnJokersBought, Busy());
}

// An accepted purchase reloads the state, which brings the new joker counts to ShowJokers. A
// refusal is told to the player and leaves the window open for another choice.
void FashionMachinePartyPlanning::OnJokersBought(const Json& answer) {
    if (IsAccepted(answer)) {
        GUIManager::instance->UpdatePlayerResources();
        GetGameRequest();
        buyJokersWindow->Close();
    } else {
        FashionMachineBuyJokersWindowController::TellRefusal(answer);
    }
}

// Ways out

void FashionMachinePartyPlanning::OnClickShopListButton() {
    componentList->Show();
}

void FashionMachinePartyPlanning::OnClickBackButton() {
    if (isButtonClicked) return;
    // Held and not released here, so that a second tap, or another guarded request, does nothing
    // while the scene changes.
    isButtonClicked.Set();
    GUIManager::instance->TransitionToNextScene("CarnivalStreet");
}

} // namespace velmora
