/*
 * Runs a search board on answers from the server. A step answer fills the counters and builds the
 * squares; a press on one sends its position, and the reply updates the counters, hides the square
 * and plays the rewards from where it stood. When no searches are left and no first-try offer
 * stands, the same press fetches the pack prices and opens the popup, where a pack is selected and
 * then bought. Positions tie it together: a square's place among its siblings is the item sent,
 * and a pack's place is its index in both packData and packViews. The two variants differ only in
 * the texts and background that they hand to StartBoard.
 */
#include "party/planning/steps/PartyPlanningStepRing.h"

#include <cmath>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/pictures/IconsManager.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/Layout.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

// Only the two variants are registered. The shared class does not load a board by itself: each
// variant's OnStarted has to call StartBoard.
REGISTER_COMPONENT(PartyPlanningStepRingEngagement);
REGISTER_COMPONENT(PartyPlanningStepRingWedding);

namespace {

// Shared by both flights in FlyPicture, so that a picture bound for the inventory and one bound
// for home move at the same pace.
constexpr FlightTimes kPictureFlight{.showDuration = 0.3f,
                                     .hoverDuration = 0.7f,
                                     .movementDuration = 1,
                                     .targetScaleDuration = 0.1f,
                                     .hideDuration = 0.1f};

// Hides a square without removing it. The node has to stay among its siblings, because
// OnPressBoardElement sends the sibling index as the item: if square 3 were destroyed, square 4
// would be sent as 3. A node without a Group is left as it is.
void CloseSquare(Node& square) {
    Group* group = square.Get<Group>();
    if (!group) return;
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetCatchesTaps(false);
}

// Reads a number through its text. Text that does not parse gives the fallback, so a caller can
// pass the value now shown to keep it, as the handlers do for stageCurrency.
int AmountOf(const Json& value, int fallback = 0) {
    return ParseInt(value.Text()).value_or(fallback);
}

} // namespace

// Reading the board

std::vector<PartyPlanningStepRing::RewardElementData> PartyPlanningStepRing::ReadRewardMap(const Json& rewardMap,
                                                                                           int count) {
    // The count decides the size and the map only fills it. With a count of 5 and 3 pairs, the
    // last two squares keep the defaults, no type and not open; with a count of 3 and 5 pairs, the
    // last two pairs are ignored. A negative count gives an empty board.
    std::vector<RewardElementData> board(std::max(count, 0));
    const size_t known = rewardMap.IsList() ? rewardMap.Size() : 0;
    for (size_t index = 0; index < board.size() && index < known; ++index) {
        const Json& pair = rewardMap.Items()[index];
        // A malformed entry is skipped but keeps its place, so the squares after it still match
        // their indexes in the map.
        if (!pair.IsList() || pair.Size() < 2) continue;
        board[index] = {.rewardType = pair.Items()[0].Text(), .isOpen = pair.Items()[1].Text() == "1"};
    }
    return board;
}

// Rounds the root up so that all squares fit: 9 gives 3, while 10 has a root of about 3.16 and
// gives 4, which leaves part of the 4 by 4 grid empty. Nought gives 0, so BuildBoard checks the
// count before it divides by the result.
int PartyPlanningStepRing::BoardSide(int squares) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(squares))));
}

// The member's key is the amount and its value the price: {"5": 100} becomes amount "5", price
// "100". Both stay text here; the price is parsed where it is shown or compared, and the amount
// goes back to the server as it came.
std::vector<PartyPlanningStepRing::MagnifierPackData> PartyPlanningStepRing::ReadPacks(const Json& prices) {
    std::vector<MagnifierPackData> packs;
    if (!prices.IsObject()) return packs;
    for (const auto& [amount, price] : prices.Members()) packs.push_back({.amount = amount, .price = price.Text()});
    return packs;
}

// The step

void PartyPlanningStepRing::OnCreate() {
    // The templates are only models for Utilities::AddChild, so they are switched off themselves.
    squareTemplate->SetActive(false);
    packTemplate->SetActive(false);
    btnOpenPacks->onClick.Connect(this, &PartyPlanningStepRing::OnPressOpenPacks);
    btnBuySelectedPack->onClick.Connect(this, &PartyPlanningStepRing::OnPressBuySelectedPack);
}

void PartyPlanningStepRing::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    // From the right the price reads the other way round: its first piece goes last and its last first.
    if (Translation::isRTL && transformFirstTry->ChildCount() >= 3) {
        // Both nodes are fetched before either moves, because the first move shifts the indexes. A
        // B C becomes B C A, then C B A; a Child(2) read after the first move would give A instead
        // of C.
        Node* first = transformFirstTry->Child(0);
        Node* third = transformFirstTry->Child(2);
        first->SetAsLastSibling();
        third->SetAsFirstSibling();
    }
}

// The completed text has to be set before GetStepData, since OnGetStepDataDone shows it when the
// step is already done. The layout is rebuilt here, after OnStarted may have reordered the price's
// pieces.
void PartyPlanningStepRing::StartBoard(const std::string& descriptionTag, const std::string& completedTag,
                                       const std::string& background) {
    Translation::SetTextByTag(txtDescription, descriptionTag);
    Translation::SetTextByTag(txtPacksInfo, "planning_ring_packs_description");
    Translation::SetTextByTag(txtBuySelectedPack, "global_buy");
    descriptionCompletedTranslation = Translate(completedTag);
    Layout::Rebuild(*transformFirstTry);
    GetStepData();
    rawImgBoardBackground->Load(background);
}

void PartyPlanningStepRing::OnGetStepDataDone(const Json& answer) {
    // The flag is only ever raised here. OnOpenSquareRequestDone tests it, so a step that was
    // complete on loading does not bring up the completion popup again.
    if (answer.TryGetBool("completed")) {
        isStepCompleted = true;
        Translation::SetText(txtDescription, descriptionCompletedTranslation);
    }
    const Json& data = answer["data"];
    stageCurrency = AmountOf(data["stageCurrencyCount"]);
    promoTryPrice = AmountOf(data["promoPrice"]);
    isPromoTry = data.TryGetBool("isPromoTry");
    // The template gets its icons before BuildBoard runs, so that the squares made from it start
    // with the right one showing.
    ShowFirstTryIcons(*squareTemplate->node, isPromoTry);
    // The first try's price shows only while the offer stands.
    transformFirstTry->SetActive(isPromoTry);
    txtFirstTryPrice->SetText(Utilities::FormatNumbers(promoTryPrice, true));
    specialDiscovered = AmountOf(data["specialItems"]["discovered"]);
    specialTotal = AmountOf(data["specialItems"]["total"]);
    ShowCounters();
    // Both fields are needed. An answer that lacks either updates the counters and leaves the
    // board as it stands.
    if (data.Has("rewardMap") && data.Has("rewardMapSquaresCount")) BuildBoard(data);
}

void PartyPlanningStepRing::ShowCounters() {
    txtCurrentSearchesAmount->SetText(std::to_string(stageCurrency));
    txtSpecialItemsAmount->SetText(std::to_string(specialDiscovered) + "/" + std::to_string(specialTotal));
}

// Child 0 is the usual icon and child 1 the first-try icon, and just one of them is active at a
// time. Their order in the square's layout therefore matters; a square with fewer than two
// children is left alone.
void PartyPlanningStepRing::ShowFirstTryIcons(Node& square, bool isFirstTry) {
    if (square.ChildCount() < 2) return;
    square.Child(0)->SetActive(!isFirstTry);
    square.Child(1)->SetActive(isFirstTry);
}

void PartyPlanningStepRing::BuildBoard(const Json& data) {
    const int count = AmountOf(data["rewardMapSquaresCount"]);
    rewardMapData = ReadRewardMap(data["rewardMap"], count);
    if (count > 0) {
        const int side = BoardSide(count);
        const Vec2 size = rectBoard->Size();
        // Each cell gives up one spacing from its share of the board. On a board 400 wide with 4
        // columns and a spacing of 10, a cell is 400 / 4 - 10 = 90 wide; four cells and three gaps
        // take 390, so the row fits.
        gridBoard->SetCellSize({size.x / side - gridBoard->Spacing().x, size.y / side - gridBoard->Spacing().y});
        gridBoard->SetColumns(side);
    }
    // The old squares go before the new ones are added in map order, so that a square's sibling
    // index equals its index in rewardMapData.
    rectBoard->DestroyChildren();
    for (const RewardElementData& entry : rewardMapData) {
        Button* square = Utilities::AddChild(rectBoard.Get(), squareTemplate);
        square->node->name = entry.rewardType;
        // The handler keeps a Ref and tests it at the press, rather than trusting a raw pointer to
        // a node that a rebuilt board has destroyed.
        const Ref<Node> ref(square->node);
        square->onClick.Connect(this, [this, ref] {
            if (ref) OnPressBoardElement(ref.Get());
        });
        if (entry.isOpen) CloseSquare(*square->node);
    }
}

// A square

void PartyPlanningStepRing::OnPressBoardElement(Node* square) {
    if (isButtonPressed || !square) return;
    // The first-try offer is paid in emeralds, so it lets a press through even at nought searches.
    // Without the offer, an empty count leads to the packs instead of a request.
    if (stageCurrency <= 0 && !isPromoTry) return GetPricesAndOpenPacks();
    // The index is read at the press and travels with the request, so it does not depend on the
    // node still existing when an emerald offer is answered.
    const int item = square->SiblingIndex();
    const Ref<Node> ref(square);
    if (isPromoTry && PlayerData.emeralds < promoTryPrice) {
        // The offer holds the board until it closes, whichever way; paying sends the square.
        isButtonPressed.Set();
        // Asks only for the shortfall: with a price of 50 and 30 emeralds in hand, the offer is
        // for 20.
        GUIManager::instance->ShowNotEnoughEmeralds(promoTryPrice - PlayerData.emeralds,
                                                    {this,
                                                     [this, item, ref] {
                                                         // Released first, because the request that follows
                                                         // takes the same guard for itself through .holding.
                                                         isButtonPressed.Release();
                                                         OpenSquareRequest(item, ref);
                                                     }},
                                                    {this, [this] { isButtonPressed.Release(); }});
        return;
    }
    OpenSquareRequest(item, ref);
}

void PartyPlanningStepRing::OpenSquareRequest(int item, Ref<Node> square) {
    WebCom::instance->Request(
        this, "party/planning/ring/open/square", {{"item", std::to_string(item)}, {"step", stepKey}},
        [this, square](const Json& answer) { OnOpenSquareRequestDone(square, answer); }, {.holding = isButtonPressed});
}

// An answer that is no object changes nothing, and a refusal only shows its message: the square
// stays closed to view and can be pressed again. The rest runs for an accepted opening, and the
// rewards come last, once the counters and the board are up to date.
void PartyPlanningStepRing::OnOpenSquareRequestDone(Ref<Node> square, const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return ShowMessage(answer);
    if (!isStepCompleted && answer["completed"].Text() == "1") {
        isStepCompleted = true;
        Translation::SetText(txtDescription, descriptionCompletedTranslation);
        ShowStepCompletedPopup();
    }
    // This count is kept locally between step answers: with 1 of 3 found, a special square makes
    // the label "2/3" at once.
    if (answer["isSpecial"].Text() == "1") ++specialDiscovered;
    // The server keeps the count; an answer without it leaves the one shown, which its next answer puts right.
    stageCurrency = AmountOf(answer["stageCurrencyCount"], stageCurrency);
    ShowCounters();
    if (square) CloseSquare(*square);
    // The offer covers one opening. Clearing the flag makes the next press depend on
    // stageCurrency, and the price row and the icons change with it.
    if (isPromoTry) {
        isPromoTry = false;
        transformFirstTry->SetActive(false);
        ResetBoardElementsIcon();
    }
    // The square may be gone by the time the answer arrives; the rewards then start from the
    // step's own position.
    ParseRewards(answer, square ? square->WorldPosition() : node->WorldPosition());
}

// The template is reset along with the squares on show, so that a board built later does not bring
// the first-try icon back.
void PartyPlanningStepRing::ResetBoardElementsIcon() {
    ShowFirstTryIcons(*squareTemplate->node, false);
    for (Node* square : rectBoard->Children()) ShowFirstTryIcons(*square, false);
}

// What a square gives

void PartyPlanningStepRing::ParseRewards(const Json& answer, Vec2 position) {
    // Each reward is played on its own, all from the same position. Entries that are not objects
    // are skipped without stopping the others.
    for (const Json& reward : answer["rewards"].Items())
        if (reward.IsObject()) PlayReward(reward, position);
    const Json& warnings = answer["warning_messages"];
    // Warnings accompany a success, so they need status "1". They share one popup, a line each:
    // "A" and "B" are joined as "A\nB\n".
    if (answer["status"].Text() != "1" || !warnings.IsList() || warnings.Size() == 0) return;
    std::string joined;
    for (const Json& warning : warnings.Items()) joined += warning.Text() + "\n";
    GUIManager::instance->ShowErrorPopup(joined);
}

// Picks the animation by the reward's type. Branches that do not return fall through to the
// counter refresh at the end, so a type not listed here plays nothing but still updates the
// resources.
void PartyPlanningStepRing::PlayReward(const Json& reward, Vec2 position) {
    RewardAnimations* animations = RewardAnimations::Instance.Get();
    GUIManager& gui = *GUIManager::instance;
    // Bound to Forever() and capturing nothing, so it can still run after this step has closed.
    // For the same reason it looks the GUIManager up again and tests it.
    const Action refresh{Forever(), [] {
                             if (GUIManager::instance) GUIManager::instance->UpdatePlayerResources();
                         }};
    const std::string type = reward["type"].Text();
    const Json& item = reward["item"];
    // A reward without a type may still be a special one, which flies a single diamond picture
    // rather than an amount.
    if (!reward.Has("type")) {
        if (reward.Has("specialRewardType") && animations)
            animations->StartRewardAnimation(*animParamsDiamonds, position, 1,
                                             IconsManager::GetMaterial(materialDiamonds), LerpType::Lerp);
    } else if (type == "1") {
        if (item.IsObject()) FlyPicture(item["thumb"].Text(), 1, position, false);
    } else if (type == "2") {
        if (animations) animations->IncreaseEmeraldsAnimation(position, AmountOf(reward["amount"]), LerpType::Lerp);
    } else if (type == "3") {
        if (!item.IsObject()) return gui.UpdatePlayerResources();
        // An item without an energy_type is an ordinary inventory item; its amount counts as 1
        // when it is missing or unreadable.
        if (!item.Has("energy_type")) {
            FlyPicture(item["thumb"].Text(), AmountOf(item["amount"], 1), position, true);
            return gui.UpdatePlayerResources();
        }
        // Energy refreshes the counters as it arrives; an energy of another kind plays nothing.
        const std::string energy = item["energy_type"].Text();
        const int amount = AmountOf(item["energy"]);
        if (energy == "1" && animations)
            animations->IncreaseArenaEnergyAnimation(position, amount, LerpType::Lerp, refresh);
        if (energy == "2" && animations)
            animations->IncreaseBeautyPageantEnergyAnimation(position, amount, LerpType::Lerp, refresh);
        return;
    } else if (type == "4") {
        if (animations) animations->IncreaseDollarsAnimation(position, AmountOf(reward["amount"]), LerpType::Lerp);
    } else if (type == "16") {
        if (animations)
            animations->FloatingReward(pageantPassSprite, AmountOf(reward["amount"]), position, {0, 0}, 0.3f);
    } else if (type == "17" || type == "18") {
        // Here the energy is the reward itself, with the amount on the reward and not on an item.
        // The refresh is handed to the animation, so the branch returns before the immediate one
        // below.
        if (!animations) return;
        const int amount = AmountOf(reward["amount"]);
        if (type == "17") animations->IncreaseBeautyPageantEnergyAnimation(position, amount, LerpType::Lerp, refresh);
        if (type == "18") animations->IncreaseArenaEnergyAnimation(position, amount, LerpType::Lerp, refresh);
        return;
    }
    gui.UpdatePlayerResources();
}

// The picture has to be downloaded before it can fly, and the loading state covers that wait. The
// onEnd handler lifts it too, so that a download that never delivers frames does not leave the
// step loading.
void PartyPlanningStepRing::FlyPicture(const std::string& thumb, int amount, Vec2 position, bool toInventory) {
    if (thumb.empty()) return;
    SetLoading(true);
    WebCom::instance->TextureRequest(this, thumb,
                                     [this, amount, position, toInventory](const FrameList& frames) {
                                         SetLoading(false);
                                         // Looked up when the frames arrive, since the animations
                                         // may have gone during the download.
                                         if (!RewardAnimations::Instance) return;
                                         if (toInventory)
                                             RewardAnimations::Instance->InventoryReward(
                                                 frames, amount, position, ThumbTypes::Consumable, kPictureFlight);
                                         else
                                             RewardAnimations::Instance->HomeReward(frames, amount, position,
                                                                                    ThumbTypes::Item, kPictureFlight);
                                     },
                                     {.onEnd = {this, [this] { SetLoading(false); }}});
}

// Magnifier packs

void PartyPlanningStepRing::OnPressOpenPacks() {
    if (!isButtonPressed) GetPricesAndOpenPacks();
}

// Reached from the packs button and from a square pressed with no searches left. Both callers test
// isButtonPressed first, and the request then holds it against further presses.
void PartyPlanningStepRing::GetPricesAndOpenPacks() {
    SetLoading(true);
    WebCom::instance->Request(this, "party/planning/ring/get/prices", {{"step", stepKey}},
                              &PartyPlanningStepRing::OnGetPricesAndOpenPacksDone,
                              {.holding = isButtonPressed, .onEnd = {this, [this] { SetLoading(false); }}});
}

void PartyPlanningStepRing::OnGetPricesAndOpenPacksDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // An answer without packs does not wipe the earlier ones: the last good list is drawn again,
    // and the popup opens either way.
    if (std::vector<MagnifierPackData> packs = ReadPacks(answer); !packs.empty()) packData = std::move(packs);
    if (!packData.empty()) {
        rectPacks->DestroyChildren();
        packViews.clear();
        // The selection goes with the old views, and the buy button is switched off below to match
        // it.
        selectedPack = {};
        for (const MagnifierPackData& pack : packData) {
            PackView* view = Utilities::AddChild(rectPacks.Get(), packTemplate);
            view->node->name = pack.amount;
            view->txtAmount->SetText("+" + pack.amount);
            // The price is shown as 0 when its text does not parse.
            view->txtPrice->SetText(Utilities::FormatNumbers(ParseLong(pack.price).value_or(0), false));
            view->Deselect();
            const Ref<Node> ref(view->node);
            view->node->Get<Button>()->onClick.Connect(this, [this, ref] {
                if (ref) OnPressPack(ref.Get());
            });
            // Views are added in packData's order, which lets OnPressPack and
            // OnPressBuySelectedPack use a sibling index for either list.
            packViews.emplace_back(view);
        }
        SetBuyEnabled(false);
    }
    packsPopup->Show();
}

void PartyPlanningStepRing::SetBuyEnabled(bool isEnabled) {
    btnBuySelectedPack->SetInteractable(isEnabled);
}

// A press toggles. Pressing pack 0 and then pack 1 moves the selection and leaves buying enabled;
// pressing pack 1 again clears the selection and disables it.
void PartyPlanningStepRing::OnPressPack(Node* pack) {
    const int index = pack->SiblingIndex();
    if (index < 0 || index >= static_cast<int>(packViews.size()) || !packViews[index]) return;
    const Ref<PackView> pressed = packViews[index];
    // Compared before selectedPack is cleared; afterwards a second press on the same pack would
    // look like a first.
    const bool wasSelected = selectedPack == pressed;
    if (selectedPack) selectedPack->Deselect();
    selectedPack = {};
    SetBuyEnabled(!wasSelected);
    if (wasSelected) return;
    pressed->Select();
    selectedPack = pressed;
}

void PartyPlanningStepRing::OnPressBuySelectedPack() {
    if (!selectedPack || IsLoading()) return;
    const int index = selectedPack->node->SiblingIndex();
    if (index < 0 || index >= static_cast<int>(packData.size())) return;
    // A copy, because the emerald offer's callback may run later, when packData could have been
    // replaced.
    const MagnifierPackData pack = packData[index];
    const int price = ParseInt(pack.price).value_or(0);
    if (PlayerData.emeralds < price) {
        // With a price of 100 and 70 emeralds, the offer is for the missing 30, and the purchase
        // is sent from its callback.
        GUIManager::instance->ShowNotEnoughEmeralds(price - PlayerData.emeralds, {this, [this, pack] {
                                                                                      SetBuyEnabled(false);
                                                                                      BuyMagnifiersRequest(pack.amount);
                                                                                  }});
        return;
    }
    SetBuyEnabled(false);
    BuyMagnifiersRequest(pack.amount);
}

// The pack is named to the server by its amount, the key it had in the prices answer, and not by
// its position in the list.
void PartyPlanningStepRing::BuyMagnifiersRequest(const std::string& amount) {
    SetLoading(true);
    WebCom::instance->Request(this, "party/planning/ring/buy/magnifiers", {{"amount", amount}, {"step", stepKey}},
                              [this, amount](const Json& answer) { OnBuyMagnifiersRequestDone(amount, answer); },
                              {.onEnd = {this, [this] { SetLoading(false); }}});
}

void PartyPlanningStepRing::OnBuyMagnifiersRequestDone(const std::string& amount, const Json& answer) {
    if (!answer.IsObject()) return;
    // A refusal returns before the popup is hidden, so the packs stay in view.
    if (IsRefusal(answer)) return ShowMessage(answer);
    NotifyMessage(answer);
    if (answer.Has("count")) stageCurrency = AmountOf(answer["count"], stageCurrency);
    ShowCounters();
    GUIManager::instance->UpdatePlayerResources();
    // The flight starts at the selected pack, so its position is read before the popup is hidden.
    // If the selection has been cleared meanwhile, the purchase still counts and only the
    // animation is left out.
    if (RewardAnimations::Instance && selectedPack)
        RewardAnimations::Instance->StartRewardAnimation(*animParamsMagnifiers, selectedPack->node->WorldPosition(),
                                                         ParseInt(amount).value_or(0),
                                                         IconsManager::GetMaterial(materialMagnifier), LerpType::Lerp);
    packsPopup->Hide();
}

void PartyPlanningStepRing::OnPressClosePacks() {
    packsPopup->Hide();
}

// The two rings

void PartyPlanningStepRingEngagement::OnStarted() {
    PartyPlanningStepRing::OnStarted();
    StartBoard("planning_ring_description", "planning_ring_description_completed", BoardBackgroundImage);
}

void PartyPlanningStepRingWedding::OnStarted() {
    PartyPlanningStepRing::OnStarted();
    StartBoard("planning_ring_wedding_description", "planning_ring_wedding_description_completed",
               BoardBackgroundImage);
}

} // namespace velmora
