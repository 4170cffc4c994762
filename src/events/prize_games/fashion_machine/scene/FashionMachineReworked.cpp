/*
 * Plays a board game whose state lives on the server: taps become requests, and OnGame redraws the
 * board, counters and prices from the answer. An accepted spin or mark asks for the board again
 * through RequestGame, while an accepted new game goes through LoadGame, which reloads the joker
 * counts too. Paid actions pass a payment step first, and its callback sends the request. Flags
 * set before a board request tell the next OnGame what led to it, so they must be set before the
 * request goes out.
 */
#include "events/prize_games/fashion_machine/scene/FashionMachineReworked.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(FashionMachineReworked);

void FashionMachineReworked::OnCreate() {
    for (const Ref<BoardGameElement>& cell : game->boardGameElements)
        cell->button->onClick.Connect(this, [this, cell] { OnClickBoardGameElement(cell.Get()); });
    // The spin buttons share one handler and pass themselves along, so that PayForSpin can tell
    // which was pressed.
    for (Button* button : {game->freeSpinButton.Get(), game->dollarSpinButton.Get(), game->energySpinButton.Get(),
                           game->diamondSpinButton.Get()})
        button->onClick.Connect(this, [this, button = Ref<Button>(button)] { MakeSpinRequest(button.Get()); });
    game->newFreeGameButton->onClick.Connect(this, &FashionMachineReworked::NewGameRequest);
    game->newPaidGameButton->onClick.Connect(this, &FashionMachineReworked::NewGameRequest);
    btnMiniJokers->onClick.Connect(this, &FashionMachineReworked::GetMiniJokerPricesRequest);
    btnSuperJokers->onClick.Connect(this, &FashionMachineReworked::GetSuperJokerPricesRequest);
    buyJokersWindow->btnBuy->onClick.Connect(this, &FashionMachineReworked::BuyJokersRequest);
    btnShops->onClick.Connect(this, &FashionMachineReworked::OnClickShopListButton);
    btnBack->onClick.Connect(this, &FashionMachineReworked::OnClickBackButton);
    btnInfo->onClick.Connect(this, [this] { startGameWindow->Open(false); });
}

void FashionMachineReworked::OnStarted() {
    SoundManager::instance->PlayDefaultMusic();
    // The back button sets this guard by hand, with no request to let go of it. Left set, it would
    // make the back button and joker purchases ignore every tap.
    isButtonClicked.Release();
    LoadGame(true);
}

void FashionMachineReworked::LoadGame(bool isSceneStart) {
    gameBoard->SetActive(true);
    // The popup is made at the first visit to the shops, so it may not exist yet.
    if (componentList) componentList->popupController->HideElements();
    firstLoadOfGame = true;
    // The two answers may come in either order: OnSettings touches only the joker counters, and
    // OnGame does not read them.
    WebCom::instance->Request(this, "fashionmachine/get/settings", {}, &FashionMachineReworked::OnSettings);
    RequestGame(isSceneStart);
}

// Only the scene's first answers wait under the busy circle: during a spin or a mark she may still go back, open the
// shops or buy jokers, and the board's own checks keep her taps on it in order.
void FashionMachineReworked::RequestGame(bool showsBusyCircle) {
    // Turning reels stop however the request ends: an empty answer or a lost connection never reaches `OnGame`.
    WebCom::instance->Request(this, "fashionmachine/get/game", {}, &FashionMachineReworked::OnGame,
                              {.busy = showsBusyCircle, .onEnd = {this, [this] { ReleaseReels(); }}});
}

void FashionMachineReworked::OnSettings(const Json& answer) {
    miniJokersOwned = answer.TryGetInt("jokers");
    superJokersOwned = answer.TryGetInt("super_jokers");
    ShowJokerCounter(miniJokersOwned, *miniJokerAmountText, *newGameHaveMiniJokersImage,
                     *newGameDontHaveMiniJokersImage);
    ShowJokerCounter(superJokersOwned, *superJokerAmountText, *newGameHaveSuperJokersImage,
                     *newGameDontHaveSuperJokersImage);
}

void FashionMachineReworked::ShowJokerCounter(int owned, Label& amountText, Node& haveImage, Node& dontHaveImage) {
    // With 0 jokers the label is emptied and hidden and the second image shows; with 3 it reads 3
    // beside the first image.
    const bool hasJokers = owned >= 1;
    amountText.SetText(hasJokers ? std::to_string(owned) : "");
    amountText.SetActive(hasJokers);
    haveImage.SetActive(hasJokers);
    dontHaveImage.SetActive(!hasJokers);
}

void FashionMachineReworked::OnGame(const Json& answer) {
    gameBoard->SetActive(true);
    // Only a readable board answer without a board means that no game runs: a mangled or refused one must not throw
    // away the game she has, perhaps for a price.
    if (!answer.IsObject() || IsRefusal(answer)) return ReleaseScene();
    if (!answer.Has("grid")) {
        // No game runs: start one, but only once until a board has come, lest a refusal loop.
        if (hasAskedForMissingGame) return ReleaseScene();
        // Set before asking, so if the accepted new game also loads without a board, the check
        // above ends the chain. A board that arrives clears it.
        hasAskedForMissingGame = true;
        ReleaseScene();
        return NewGameRequest();
    }
    hasAskedForMissingGame = false;
    Uncover();
    // The flag is down only after an accepted new game, so the reset happens once, before the
    // fresh grid is drawn. Answers after a spin or a mark update the board as it stands.
    if (!hasNewGameTransitionFinished) {
        game->ResetGame();
        hasNewGameTransitionFinished = true;
    }
    ReadCounters(answer);
    game->UpdateBoardGameElements(answer["grid"]);
    if (!answer["spin"].Text().empty()) game->UpdateSpinGameElements(answer["spin"]);
    // With an argument these calls set the state; without one, as further down, they read it.
    game->IsSpinAvailable(answer.TryGetBool("spin_active"));
    const Json& price = answer["price"];
    game->newPaidGamePrice = price.TryGetInt("amount");
    // An answer that names no currency keeps the one known before.
    game->newGamePriceCurrencyIndex = price.TryGetInt("currency", game->newGamePriceCurrencyIndex);
    game->IsNewGameFree(answer.TryGetBool("newGameFree"));
    game->IsNewGameButtonActive(answer.TryGetBool("new_game_active"));
    // Comes after the spin elements are updated, so the reels have their new result before they
    // stop, and before the last match check, which is skipped while they turn.
    if (game->IsSpinningActive()) game->StopSpin();
    // On a freshly loaded board with a spin still available, this check is left out.
    if (firstLoadOfGame && !game->IsSpinAvailable()) game->CheckForMatchingNumbers();
    firstLoadOfGame = false;
    if (boardElementFlipped && !game->IsSpinningActive()) game->CheckForMatchingNumbers();
}

// Only a covered scene is shown: showing it again would ask the shell for its notices at every answer.
void FashionMachineReworked::Uncover() {
    if (GUIManager::instance->IsCovered()) GUIManager::instance->TransitionToThisScene();
}

void FashionMachineReworked::ReleaseScene() {
    ReleaseReels();
    Uncover();
}

void FashionMachineReworked::ReleaseReels() {
    // This also runs when a game request ends, often after OnGame has dealt with the reels, so it
    // must do nothing when none turn.
    if (game->IsSpinningActive()) game->StopSpin();
}

void FashionMachineReworked::ReadCounters(const Json& answer) {
    game->freeSpinsCount = answer.TryGetInt("free_spins");
    game->dollarSpinsCount = answer.TryGetInt("dollar_spins");
    game->energySpinsCount = answer.TryGetInt("energy_spins");
    game->dollarSpinAmountText->SetText(std::to_string(game->dollarSpinsCount));
    game->energySpinAmountText->SetText(std::to_string(game->energySpinsCount));
    // The counts above are replaced by each board answer, but the prices stay as last read when an
    // answer leaves them out.
    if (!answer.Has("spin_prices")) return;
    const Json& prices = answer["spin_prices"];
    dollarSpinPrice = prices.TryGetInt("dollars");
    energySpinPrice = prices.TryGetInt("energy");
    diamondSpinPrice = prices.TryGetInt("credits");
    game->dollarSpinPriceText->SetText(std::to_string(dollarSpinPrice));
    game->energySpinPriceText->SetText(std::to_string(energySpinPrice));
    game->diamondSpinPriceText->SetText(std::to_string(diamondSpinPrice));
}

// New games

// One new game at a time: a second tap before the answer would pay for a second board.
void FashionMachineReworked::NewGameRequest() {
    if (isNewGameRequested) return;
    // A free game skips the payment step. Otherwise SendNewGame runs only as that step's callback.
    if (game->IsNewGameFree()) return SendNewGame();
    PayOrTopUp(NewGamePrice(game->newPaidGamePrice, game->newGamePriceCurrencyIndex), Tests::EveryCurrency,
               {this, &FashionMachineReworked::SendNewGame});
}

void FashionMachineReworked::SendNewGame() {
    // The guard is held from this request on, not while she is still paying, so two payment steps
    // could both get here. The second is dropped.
    if (isNewGameRequested) return;
    WebCom::instance->Request(this, "fashionmachine/newgame", {}, &FashionMachineReworked::OnNewGame,
                              {.holding = isNewGameRequested});
}

void FashionMachineReworked::OnNewGame(const Json& answer) {
    if (!IsAccepted(answer)) {
        // A refused new game says nothing, but the scene it was to show is uncovered; without a board, the new-game
        // button is her only way to try again.
        Uncover();
        if (!game->isInitialLoadOfGameDone) game->IsNewGameButtonActive(true);
        return;
    }
    TakeLadyStats(answer);
    GUIManager::instance->splashScreen->ResetToBeginning();
    GUIManager::instance->splashScreen->PlayForward();
    // Lowered before LoadGame, so that the board answer it brings resets the old board.
    hasNewGameTransitionFinished = false;
    LoadGame(false);
}

// Spins

void FashionMachineReworked::MakeSpinRequest(Button* button) {
    // The order of the prices counts: dollars, energy, diamonds. The callback receives the kind of
    // spin to send.
    game->PayForSpin(button, {dollarSpinPrice, energySpinPrice, diamondSpinPrice},
                     {this, &FashionMachineReworked::SendSpin});
}

void FashionMachineReworked::SendSpin(const std::string& kind) {
    // The buttons stay off until the request ends, so a second tap cannot send another spin
    // meanwhile. They come back after a refusal too.
    game->MakeSpinButtonsInteractable(false);
    WebCom::instance->Request(this, "fashionmachine/spin", {{"type", kind}}, &FashionMachineReworked::OnSpin,
                              {.onEnd = {this, [this] { game->MakeSpinButtonsInteractable(true); }}});
}

void FashionMachineReworked::OnSpin(const Json& answer) {
    if (!IsAccepted(answer)) return;
    TakeLadyStats(answer);
    // The reels start only once the spin is accepted, and turn until the board asked for next has
    // arrived or its request has ended.
    game->StartSpin();
    RequestGame();
}

// Marks

void FashionMachineReworked::OnClickBoardGameElement(BoardGameElement* cell) {
    // Marks are ignored until the reels have stopped.
    if (game->IsSpinningActive()) return;
    SoundManager::instance->PlayTap();
    // Cells are numbered row by row. If gridSize were 5, row 2 and column 3 would give 3 + 5 * 2 =
    // 13.
    const int index = cell->positionCol + gridSize * cell->positionRow;
    WebCom::instance->Request(this, "fashionmachine/mark", {{"row", cell->positionRow}, {"col", cell->positionCol}},
                              [this, index](const Json& answer) { OnMark(index, answer); });
}

void FashionMachineReworked::OnMark(int cellIndex, const Json& answer) {
    // Only a readable answer turns the cell: a garbled one says nothing of the mark.
    const bool isMarked = answer.IsObject() && !IsRefusal(answer);
    if (isMarked) game->boardGameElements.at(cellIndex)->Flip();
    // Read before the early return below, so winning lines are animated even when the answer does
    // not turn the cell.
    FashionMachineGame::WinLines won = FashionMachineGame::ReadWinLines(answer["animate"]);
    // The test for empty lines must come before the moves, which give both lists away.
    if (!won.lines.empty()) StartRoutine(game->AnimateWinCombination(std::move(won.rewards), std::move(won.lines)));
    if (!isMarked) return;
    // Set before the request, so that its answer leads OnGame to look for matching numbers.
    boardElementFlipped = true;
    RequestGame();
}

// Jokers

void FashionMachineReworked::GetJokerPrices(int jokerType) {
    // Any type other than miniJokerValue asks for super jokers.
    const char* route = jokerType == miniJokerValue ? "fashionmachine/get/jokers" : "fashionmachine/get/superjokers";
    // The type travels with the callback, so each answer is shown under the type it was asked for.
    WebCom::instance->Request(this, route, {},
                              [this, jokerType](const Json& answer) { OnJokerPrices(jokerType, answer); });
}

void FashionMachineReworked::OnJokerPrices(int jokerType, const Json& answer) {
    buyJokersWindow->ShowOffers(jokerType, answer);
    const bool isMini = jokerType == miniJokerValue;
    txtBuyJokersPopupTitle->SetText(Translate(isMini ? "FashionMachine_BuyMiniJoker" : "FashionMachine_BuySuperJoker"));
    txtBuyJokersPopupDescription->SetText(
        Translate(isMini ? "FashionMachine_MiniJokersInfo" : "FashionMachine_SuperJokersInfo"));
    // Opened last, so that it does not appear with the offers or texts of the type shown before.
    buyJokersWindow->Open();
}

void FashionMachineReworked::BuyJokersRequest() {
    if (isButtonClicked) return;
    buyJokersWindow->PayForChosen({this, &FashionMachineReworked::ConfirmJokersPurchase});
}

void FashionMachineReworked::ConfirmJokersPurchase() {
    const Ref<BuyJokerBubble> bubble = buyJokersWindow->selectedBuyJokerBubble;
    // Checked again because this runs after the payment step: by then another purchase may be
    // under way or no bubble chosen.
    if (isButtonClicked || !bubble) return;
    const bool isSuper = bubble->type == superJokerValue;
    WebCom::instance->Request(this, isSuper ? "fashionmachine/buy/superjokers" : "fashionmachine/buy/jokers",
                              {{"amount", bubble->Amount}}, &FashionMachineReworked::OnJokersBought,
                              {.holding = isButtonClicked});
    // Logged as the request goes out, not when it is accepted, so refused purchases are counted as
    // well.
    AnalyticsManager::LogGenericEvent(isSuper ? "FashionMachine_BuyJoker_Super" : "FashionMachine_BuyJoker_Normal");
}

void FashionMachineReworked::OnJokersBought(const Json& answer) {
    if (IsAccepted(answer)) {
        TakeLadyStats(answer);
        // New joker counts are read from the settings, not from the purchase's answer. Only the
        // counters are redrawn; the board is not asked for again.
        WebCom::instance->Request(this, "fashionmachine/get/settings", {}, &FashionMachineReworked::OnSettings);
        buyJokersWindow->Close();
    } else {
        FashionMachineBuyJokersWindowController::TellRefusal(answer);
    }
}

void FashionMachineReworked::TakeLadyStats(const Json& answer) {
    // An answer without stats leaves the player's data and the HUD as they were. Otherwise the
    // data is parsed first, since the HUD is filled afterwards.
    if (!answer["lady_stats"].IsObject()) return;
    PlayerData.Parse(answer["lady_stats"]);
    GUIManager::instance->PopulateHud();
}

// Ways out

void FashionMachineReworked::OnClickShopListButton() {
    // Made once and then kept, so later taps show the same popup again.
    if (!componentList)
        componentList = Templates::Create<ComponentList>(ComponentList::kTemplate, transformCanvas.Get());
    componentList->popupController->Show();
    componentList->GetAllComponents();
    AnalyticsManager::LogGenericEvent("FashionMachine_Open_Stores");
}

void FashionMachineReworked::OnClickBackButton() {
    // A joker purchase holds the same guard, so she cannot leave before its request has ended.
    if (isButtonClicked) return;
    // Stays set while the scene changes, so a second tap starts no second transition.
    isButtonClicked.Set();
    GUIManager::instance->TransitionToNextScene("CarnivalStreet");
}

} // namespace velmora
