/*
 * Runs the dice event: loads the stage from the server, sends throws, cave moves and purchases,
 * and hands the answers to the views. The stage is either the main board or a cave, and isInCave
 * decides which path controller gets the tiles and the throws. GetStageData replaces the whole
 * stage, at the start and after entering, leaving or resetting a cave, while a throw's answer
 * updates what is already shown. Throws, purchases and cave moves hold isButtonClicked while they
 * run, and their senders check it first so that two do not overlap.
 */
#include "events/board_games/dice/EventDice.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/records/Price.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "events/board_games/dice/EventDiceBuyExtraPopup.h"
#include "events/board_games/dice/EventDiceCaveInfoPopup.h"
#include "events/board_games/dice/EventDiceCaveInfoView.h"
#include "events/board_games/dice/EventDiceCavePathController.h"
#include "events/board_games/dice/EventDiceMainPathController.h"
#include "events/board_games/dice/EventDiceRoller.h"
#include "events/popup/EventsPopupController.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

namespace {

constexpr char kRoute[] = "event/dice2/";

// Puts the event's prefix before an action: "get/data" becomes "event/dice2/get/data".
std::string Route(std::string_view action) {
    return kRoute + std::string(action);
}

// Starts with all six counters off and switches on the one named by the member pointer, so that
// PopulateHud is asked to refresh that counter alone.
HudCounters Only(bool HudCounters::* counter) {
    HudCounters counters{false, false, false, false, false, false};
    counters.*counter = true;
    return counters;
}

} // namespace

REGISTER_COMPONENT(EventDice);

EventItemThumbData EventDice::ParseThumbData(const Json& reward) {
    // The whole reward is kept in rawData because OpenPreviewPopup later hands it on to the
    // preview.
    EventItemThumbData data{
        .type = reward.TryGetString("type"), .thumbUrl = reward.TryGetString("thumb"), .rawData = reward};
    // The text is tested first so that a reward without a colour leaves data.color unset, which
    // differs from having colour 0.
    if (const std::string color = reward.TryGetString("color"); !color.empty())
        data.color = static_cast<uint8_t>(reward.TryGetInt("color"));
    if (reward.Has("fashion_points")) data.fashionPoints = reward.TryGetString("fashion_points");
    data.isCollected = reward.TryGetBool("owned");
    return data;
}

// Joins the lines with a space after each, the last one included: "a" and "b" give "a b ". An
// answer without such a list gives an empty text.
std::string EventDice::BlockedMoveText(const Json& answer) {
    std::string text;
    const Json& lines = answer["floatingTexts"]["stage"];
    if (lines.IsList())
        for (const Json& line : lines.Items()) text += line.Text() + " ";
    return text;
}

void EventDice::OnCreate() {
    instance = this;
    btnExitCave->onClick.Connect(this, &EventDice::ExitCave);
    frame.LeaveInsideOnBack([this] { return isInCave; }, {this, &EventDice::ExitCave});
    btnResetCave->onClick.Connect(this, &EventDice::ResetCave);
    btnCaveInfo->onClick.Connect(this, [this] { caveInfoPopup->Show(); });
    // The board is chosen at the tap and not when connecting, since isInCave changes with each
    // stage that is loaded.
    btnFindPlayer->onClick.Connect(this, [this] {
        if (isInCave) return cavePathController->OnClickFindPlayer();
        mainPathController->OnClickFindPlayer();
    });
    btnHelp->onClick.Connect(this, [this] { helpPopup->Show(); });
    btnCloseFinalReward->onClick.Connect(this, &EventDice::HideFinalRewardPopup);
    // The exit's own popup is the question already: its button leaves without asking again.
    btnExitFromExitPopup->onClick.Connect(this, [this] {
        if (isButtonClicked) return;
        cavePathController->caveExitPopup->Hide();
        SendExitCave();
    });
    const auto preview = [this](const Ref<EventItemThumbView>& thumb) {
        if (thumb) OpenPreviewPopup(*thumb);
    };
    finalRewardsDrawer->onThumbClick.Connect(this, preview);
    finalRewardPopupThumb->onClick.Connect(this, preview);
    // When the frame has no id to adopt for this event type, the id already held stays.
    eventId = frame.Adopt(eventType).value_or(eventId);
}

void EventDice::OnStarted() {
    // The one counted answer is the stage data, whose handler calls CountAnswer; the prices are
    // requested beside it and are not counted.
    frame.Start(
        {.art = dynamicTexturesHandler, .countedAnswers = 1, .requestAfterArt = true, .performance = Performance::High},
        {this, &EventDice::OnArtLoaded});
}

void EventDice::OnDisable() {
    Ports::OnNftsUpdateHandlers.Disconnect(this);
    // Cleared along with the disconnect, so that the next ShowCounters connects the handler again.
    listensForTokens = false;
}

void EventDice::OnDetach() {
    // Another EventDice may have made itself the instance already; its pointer must not be wiped
    // by this one going away.
    if (instance == this) instance = {};
}

void EventDice::OnArtLoaded() {
    GetStageData();
    GetPrices();
}

// The stage data

void EventDice::GetStageData(bool holdsGuard) {
    // With holdsGuard the reload keeps isButtonClicked held, so no throw or cave move can be sent
    // while the old board is still on screen. Without it the request holds an empty guard and taps
    // stay possible.
    WebCom::instance->Request(this, Route("get/data"), {}, &EventDice::OnEventDiceGetDataDone,
                              {.holding = holdsGuard ? TapGuard::Hold(isButtonClicked) : TapGuard::Hold()});
}

void EventDice::OnEventDiceGetDataDone(const Json& answer) {
    const bool isReadable = answer.IsObject() && !IsRefusal(answer) && answer["tilesMap"].IsObject();
    // Without a readable first answer there is nothing to show, so the scene is left. A later
    // reload that fails just returns and keeps the board as it was.
    if (frame.AwaitsFirstAnswer() && !isReadable) return frame.LeaveAfterFailedFirstAnswer(answer);
    if (!isReadable) return;
    // A walk under way would go on stepping from the new position.
    mainPathController->StopWalk();
    cavePathController->StopWalk();
    // ShowBoard comes before the cave popup is filled because it sets currentStage, which
    // PopulateData takes below.
    ShowBoard(answer);
    ShowCounters(answer);
    ShowFinalRewards(answer["finalRewards"]);
    caveInfoPopup->PopulateData(currentStage, answer["cavesData"], answer["ladyProgressData"]);
    frame.CountAnswer();
    if (answer.Has("dailyFreeCurrenyAmount"))
        txtHelpPopupFreeMovesDescription->SetText(
            Translate("event_dice_helpdescription_1", answer["dailyFreeCurrenyAmount"].Text()));
}

void EventDice::ShowBoard(const Json& answer) {
    // The flag comes as text and only the exact "True" means a cave; isInCave then steers throws,
    // the find button and leaving until the next stage data.
    isInCave = answer["stageIsCave"].Text() == "True";
    const EventDiceTileArt& art = dynamicTexturesHandler->cachedTextures;
    const int progress = answer.TryGetInt("progress");
    caveBoard->SetActive(isInCave);
    caveBoardBar->SetActive(isInCave);
    mainBoard->SetActive(!isInCave);
    mainBoardBar->SetActive(!isInCave);
    if (isInCave) {
        currentStage = answer["stage"].Text();
        // The number shown is one lower than the server's stage: stage 3 is shown as 2.
        // currentStage keeps the server's own value, since the cave views are looked up by it.
        txtCurrentStage->SetText(fmt::format("{0} {1}", Translate("event_dice_stage"), answer.TryGetInt("stage") - 1));
        cavePathController->PopulateData(answer["tilesMap"], progress, art);
    } else {
        // An empty currentStage marks the main board; OnCaveChestClicked then shows no tooltip.
        currentStage.clear();
        txtStepsToNextStage->SetText(answer["squaresToNextCave"].Text());
        mainPathController->PopulateData(answer["tilesMap"], progress, art);
    }
}

void EventDice::ShowCounters(const Json& answer) {
    txtFreeThrowsAmount->SetText(answer["freeThrowsLeft"].Text());
    // An answer without a price object leaves the last known price in place.
    if (answer["luckyThrowPrice"].IsObject()) luckyThrowPrice = answer["luckyThrowPrice"].TryGetInt("amount");
    luckyDicesLeft = answer.TryGetInt("luckyDicesLeft");
    ShowLuckyPrice();
    hasNFTs = answer.TryGetBool("hasNft");
    availableNFTs = answer.TryGetInt("nftAvailableCounter");
    tokensRow->SetActive(hasNFTs);
    if (!hasNFTs) return;
    txtNFTsLeft->SetText(Translate("event_dice_available_nft", availableNFTs));
    // The stage data arrives many times in one visit; the exchange connects the handler at the
    // first answer with hasNft and skips it afterwards, so that an update is not handled twice.
    if (!std::exchange(listensForTokens, true)) Ports::OnNftsUpdateHandlers.Connect(this, &EventDice::UpdateNftCounter);
}

void EventDice::ShowLuckyPrice() {
    // Lucky dice in hand are used before diamonds: with 2 left the label shows 0, with none left
    // it shows luckyThrowPrice.
    priceOfLuckyDiceText->SetText(std::to_string(luckyDicesLeft > 0 ? 0 : luckyThrowPrice));
}

void EventDice::ShowFinalRewards(const Json& finalRewards) {
    // The drawer and the list are emptied together, so that finalRewardThumbs never keeps thumbs
    // of an earlier stage. Its order follows the server's list, and the first entry is the one the
    // popup and the collected mark use.
    finalRewardsDrawer->Clear();
    finalRewardThumbs.clear();
    if (!finalRewards.IsList()) return;
    for (const Json& reward : finalRewards.Items())
        finalRewardThumbs.emplace_back(finalRewardsDrawer->AddReward(ParseThumbData(reward), false));
}

void EventDice::UpdateNftCounter(const Json& args) {
    txtNFTsLeft->SetText(Translate("event_dice_available_nft", args.TryGetInt("remaining")));
}

// Throws

void EventDice::RollDiceRequest(int roll_value, bool is_lucky) {
    // A request is still under way, so no second throw is sent; the dice that the tap set rolling
    // are just stopped.
    if (isButtonClicked) return eventDiceRoller->StopRollDice();
    // The dice roll already: a throw that she cannot pay for stops them before the top-up, which `PayOrTopUp` would
    // not let this screen know of.
    const Price luckyPrice{Resource::Diamonds, luckyThrowPrice};
    if (is_lucky && luckyDicesLeft == 0 && !luckyPrice.IsAffordable()) {
        eventDiceRoller->StopRollDice();
        return GUIManager::instance->ShowNotEnoughtDiamonds(luckyPrice.Missing());
    }
    WebCom::instance->Request(
        this, Route("roll/dice"), {{"roll_value", std::to_string(roll_value)}, {"is_lucky", is_lucky ? "1" : "0"}},
        [this, is_lucky, before = luckyDicesLeft](const Json& answer) { OnRollDiceDone(answer, is_lucky, before); },
        {.holding = isButtonClicked, .onEnd = {this, [this] { eventDiceRoller->StopRollDice(); }}});
}

// Tells whether the refusal ends the handling of the throw. A blocked move returns false: its text
// is shown, and OnRollDiceDone still takes the roll, the counters and the movement from the
// answer. Other codes return true, and one that is not listed here shows nothing.
bool EventDice::OnRollRefused(const Json& answer) {
    const std::string code = answer.TryGetString("code");
    if (code == "event_dice2_last_square_reached") {
        NotifyMessage(answer);
    } else if (code == "cave_exit_reached") {
        cavePathController->caveExitPopup->Show();
    } else if (code == "not_enough_acorns") {
        buyExtraPopup->Show();
    } else if (code == "cannot_move_cave_in_the_way" || code == "cannot_move_on_obstacle") {
        GUIManager::instance->ShowErrorPopup(BlockedMoveText(answer));
        return false;
    }
    return true;
}

void EventDice::OnRollDiceDone(const Json& answer, bool isLucky, int luckyDicesBefore) {
    eventDiceRoller->StopRollDice();
    if (!answer.IsObject()) return;
    if (IsRefusal(answer) && OnRollRefused(answer)) return;
    // When the event is finished, the first final reward is marked as collected before the
    // movement starts, as that thumb is what the final reward popup is built from.
    if (answer.Has("eventIsFinished") && answer["eventIsFinished"].Text() != "False" && !finalRewardThumbs.empty() &&
        finalRewardThumbs.front())
        finalRewardThumbs.front()->SetCollectedStatus(true);
    // A roll of 0 is not a face of the dice, so the sprite stays as it is.
    if (const int roll = answer.TryGetInt("roll"); roll != 0) eventDiceRoller->SetDiceSprite(roll);
    // The price is taken off locally only if the throw was lucky and no lucky dice were left when
    // it was sent. At a price of 5, a count of 0 turns 40 diamonds into 35, and a count of 2
    // leaves 40.
    if (isLucky && luckyDicesBefore == 0) {
        PlayerData.diamonds -= luckyThrowPrice;
        GUIManager::instance->PopulateHud(Only(&HudCounters::updateDiamonds));
    }
    txtFreeThrowsAmount->SetText(answer["freeThrowsLeft"].Text());
    luckyDicesLeft = answer.TryGetInt("luckyDicesLeft");
    // With the last free throw gone, the event's notification is switched off.
    if (answer.TryGetInt("freeThrowsLeft") == 0) EventsPopupController::UpdateEventNotification(eventId, false);
    ShowLuckyPrice();
    if (isInCave) {
        const Json& won = answer["finalRewards"];
        // The cave controller takes a single reward: the first of the list, or an empty Json when
        // nothing was won.
        cavePathController->ProcessDiceThrow(answer, won.IsList() && won.Size() > 0 ? won.Items().front() : Json());
        return;
    }
    if (answer.Has("squaresToNextCave")) txtStepsToNextStage->SetText(answer["squaresToNextCave"].Text());
    mainPathController->ProcessDiceThrow(answer);
}

// Buying throws

void EventDice::GetPrices() {
    WebCom::instance->Request(this, Route("get/prices"), {}, &EventDice::OnGetPricesDone);
}

void EventDice::OnGetPricesDone(const Json& answer) {
    buyExtraPopup->PopulateData(answer);
}

void EventDice::OnClickBuyExtra() {
    if (isButtonClicked) return;
    const Ref<BuyExtraBubbleView> bubble = buyExtraPopup->ChosenBubble();
    if (!bubble) return;
    const Price price = bubble->GetPrice();
    // The amount is copied at the tap, so the purchase does not depend on which bubble is chosen
    // by the time Pay runs the action.
    const Action buy{this, [this, amount = bubble->buyAmount] { BuyExtraConfirmed(amount); }};
    spendingPrompt.Pay(price, Tests::Gems, buy);
}

void EventDice::BuyExtraConfirmed(int packageAmount) {
    // OnClickBuyExtra checks the guard but does not hold it, so it is checked again here, where
    // the request is really sent.
    if (isButtonClicked) return;
    WebCom::instance->Request(this, Route("buy/package"), {{"package_amount", std::to_string(packageAmount)}},
                              &EventDice::BuyEventCurrencyRequestDone, {.holding = isButtonClicked});
}

void EventDice::BuyEventCurrencyRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // On a refusal the popup stays open, so she can choose another package.
    if (IsRefusal(answer)) return GUIManager::instance->ShowNotification(Translate(answer.TryGetString("message")));
    buyExtraPopup->Hide();
    // The price is not subtracted here, unlike the diamonds of a lucky throw; the player's
    // resources are updated through GUIManager instead.
    GUIManager::instance->UpdatePlayerResources();
    txtFreeThrowsAmount->SetText(answer["freeThrowsLeft"].Text());
}

// Caves

void EventDice::EnterCave(const std::string& caveId) {
    if (isButtonClicked) return;
    WebCom::instance->Request(this, Route("enter/cave"), {{"square_index", caveId}}, &EventDice::OnEnterCaveDone,
                              {.holding = isButtonClicked});
}

void EventDice::OnEnterCaveDone(const Json& answer) {
    // The answer only confirms the entry; the cave's tiles and counters come from a fresh load,
    // which holds the guard until it ends.
    if (answer.IsObject() && !IsRefusal(answer)) GetStageData(true);
}

// Asks first and holds nothing while the question is open; SendExitCave therefore checks the guard
// once more before sending.
void EventDice::ExitCave() {
    if (isButtonClicked) return;
    GUIManager::instance->OpenConfirmationPopup(Translate("event_dice_exitstage"), {this, &EventDice::SendExitCave});
}

void EventDice::SendExitCave() {
    if (isButtonClicked) return;
    WebCom::instance->Request(this, Route("exit/cave"), {}, &EventDice::OnExitCaveDone, {.holding = isButtonClicked});
}

void EventDice::OnExitCaveDone(const Json& answer) {
    if (answer.IsObject() && !IsRefusal(answer)) GetStageData();
}

void EventDice::ResetCave() {
    if (isButtonClicked) return;
    GUIManager::instance->OpenConfirmationPopup(Translate("event_dice_resetstage"),
                                                {this, [this] {
                                                     // Another request may have started between the
                                                     // question and her consent, so the guard is checked
                                                     // at this point too.
                                                     if (isButtonClicked) return;
                                                     WebCom::instance->Request(this, Route("reset/cave"), {},
                                                                               &EventDice::OnResetCaveDone,
                                                                               {.holding = isButtonClicked});
                                                 }});
}

void EventDice::OnResetCaveDone(const Json& answer) {
    // A reset is shown by loading the stage again, which also stops any walk and places the player
    // at the server's progress.
    if (answer.IsObject() && !IsRefusal(answer)) GetStageData(true);
}

void EventDice::OnClickGoToCave(EventDiceCaveInfoView* caveInfoView) {
    caveInfoPopup->Hide();
    // The popup is closed first, then the main board scrolls to the tile that the chosen cave's
    // view carries.
    mainPathController->MoveScrollToTileIndex(caveInfoView->stageTileIndex);
}

void EventDice::OnCaveChestClicked(Node* tile, const std::string& tileIndex) {
    const EventDiceCaveInfoView* view = currentStage.empty() ? nullptr : caveInfoPopup->ViewOf(currentStage);
    if (!view) return;
    const auto reward = view->tileIndexRewardThumb.find(tileIndex);
    // A tile without a reward in this cave's view, or whose thumb is gone, gets no tooltip.
    if (reward == view->tileIndexRewardThumb.end() || !reward->second) return;
    TooltipViewData data;
    // The tooltip reuses the data and the textures of the thumb in the cave popup, so it needs no
    // request of its own.
    data.SetTooltipThumbData(*reward->second->data, reward->second->RawImageTextures());
    data.SetTooltipView(ChildAlignment::TopLeft, TextAlign::Left, TooltipDirection::Top, {}, Insets{}, 0,
                        TooltipHorizontalPivot::Center);
    tooltip->Show(tile, data);
}

// Marks a won item in the cave popup's view of that stage. An empty stage or one without a view is
// passed over; the overload below also hands on the item's colour.
void EventDice::ItemHasBeenWon(const std::string& stage, const std::string& itemId) {
    if (EventDiceCaveInfoView* view = stage.empty() ? nullptr : caveInfoPopup->ViewOf(stage)) view->MarkWon(itemId);
}

void EventDice::ItemHasBeenWon(const std::string& stage, const std::string& itemId, const std::string& itemColor) {
    if (EventDiceCaveInfoView* view = stage.empty() ? nullptr : caveInfoPopup->ViewOf(stage))
        view->MarkWon(itemId, itemColor);
}

// Final rewards

void EventDice::ShowFinalRewardPopup() {
    // The popup is built around the first final reward, so without it nothing opens.
    if (finalRewardThumbs.empty() || !finalRewardThumbs.front()) return;
    const EventItemThumbView& first = *finalRewardThumbs.front();
    finalRewardPopupThumb->PopulateData(first.data, false, first.RawImageTextures());
    // Child 0 stays, and the copies of an earlier showing are removed from the end. DestroyNow has
    // to take the child out at once, as the loop ends only when ChildCount falls to 1.
    while (gridPopupFinalRewardContainer->ChildCount() > 1)
        gridPopupFinalRewardContainer->Child(gridPopupFinalRewardContainer->ChildCount() - 1)->DestroyNow();
    for (size_t index = 1; index < finalRewardThumbs.size(); ++index) {
        const Ref<EventItemThumbView>& further = finalRewardThumbs[index];
        if (!further) continue;
        // Set before the copy is filled, so that the copy is populated with the collected mark.
        // The first thumb is not marked here; OnRollDiceDone does that.
        further->data->isCollected = true;
        EventItemThumbView* copy = Utilities::AddChild(gridPopupFinalRewardContainer, finalRewardPopupThumb);
        copy->PopulateData(further->data, false, further->RawImageTextures());
    }
    finalRewardPopup->Show();
}

void EventDice::HideFinalRewardPopup() {
    // The points are kept as text: "150" gives 150, while a missing thumb, an empty text or one
    // that is no number gives 0 and skips the animation.
    const int fashionPoints = finalRewardThumbs.empty() || !finalRewardThumbs.front()
                                  ? 0
                                  : ParseInt(finalRewardThumbs.front()->data->fashionPoints).value_or(0);
    if (fashionPoints > 0) {
        PlayerData.fashionPoints += fashionPoints;
        // The animation starts from the thumb's place on screen, so it is launched before the
        // popup is hidden.
        RewardAnimations::Instance->IncreasePopularityAnimation(finalRewardPopupThumb->node->WorldPosition(),
                                                                fashionPoints, LerpType::Lerp);
        GUIManager::instance->PopulateHud(Only(&HudCounters::updatePopularity));
    }
    finalRewardPopup->Hide();
}

void EventDice::OpenPreviewPopup(const EventItemThumbView& thumbView) {
    const ItemsPreviewType type = Utilities::MapItemTypeToPreviewEnumType(thumbView.data->type);
    // Types that map to no preview are ignored, so a tap on such a thumb does nothing.
    if (type == ItemsPreviewType::None) return;
    ItemsPreviewPopup::OpenEventItem(type, {thumbView.data->rawData});
}

} // namespace velmora
