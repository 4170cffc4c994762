/*
 * Turns server answers into the photographer step's two views: step data picks the hire grid or
 * the board, and the answers to opening a square and to restarting go through the same
 * UpdateBoardData(). That method replaces the parsed squares and the price, redraws the views and
 * then decides whether the restart button works. A press on a photographer or a square changes
 * nothing by itself; the answer to its request does. The countdown feeds the remaining seconds
 * back into the restart rule and asks for new step data when it runs out.
 */
#include "party/planning/games/photographer/PartyPlanningStepHirePhotographer.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

namespace {

// Prices and rewards are read back from what a label shows, so the amount used is the amount seen;
// text that ParseInt() cannot read counts as 0.
int NumberIn(const Label& label) {
    return ParseInt(label.Text()).value_or(0);
}

} // namespace

REGISTER_COMPONENT(PartyPlanningStepHirePhotographer);

void PartyPlanningStepHirePhotographer::OnCreate() {
    goPhotographerButtonTemplate->SetActive(false);
    boardViewTemplate->SetActive(false);
    btnReset->onClick.Connect(this, &PartyPlanningStepHirePhotographer::OnPressResetNowButton);
    btnRewardInfo->onClick.Connect(this, &PartyPlanningStepHirePhotographer::OnPressRewardInfoButton);
    btnCloseRewardInfo->onClick.Connect(this, &PartyPlanningStepHirePhotographer::OnPressCloseRewardInfoButton);
    btnMoreInfo->onClick.Connect(this, &PartyPlanningStepHirePhotographer::OnPressMoreInfo);
    txtResetTimer->onTick.Connect(this, &PartyPlanningStepHirePhotographer::OnCountdownTick);
}

void PartyPlanningStepHirePhotographer::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    GetStepData();
}

// Shows the refusal's message as it tests, so ask it once per answer. The callers check IsObject()
// first, which keeps a non-object answer from reaching it.
bool PartyPlanningStepHirePhotographer::IsDone(const Json& answer) {
    if (!IsRefusal(answer)) return true;
    ShowMessage(answer);
    return false;
}

void PartyPlanningStepHirePhotographer::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    // Holds a photographer's key, or the word "false" for none hired; lower case makes "False"
    // match the comparison below too.
    activePhotographer = ToLower(data["photographer"].Text());
    const bool isHiring = activePhotographer == "false";
    cgHireContent->SetActive(isHiring);
    cgHireContent->SetAlpha(isHiring ? 1 : 0);
    cgBoardContent->SetActive(!isHiring);
    cgBoardContent->SetAlpha(isHiring ? 0 : 1);
    if (isHiring) return UpdateHireGrid(data);

    // The collected highlights come from this second request. It is dropped while another is
    // loading, and opening the reward information asks again.
    GetBoardsRequest();
    txtResetPrice->SetText(data["restartPrice"].Text());
    resetBoardPriceAmount = NumberIn(*txtResetPrice);
    // Must be read before both calls below: StartCountdown() counts from it, and UpdateBoardData()
    // passes it to the restart rule.
    resetBoardSeconds = data.TryGetInt("restartTime");
    StartCountdown();
    UpdateBoardData(data);
}

// Hiring

void PartyPlanningStepHirePhotographer::UpdateHireGrid(const Json& data) {
    // Flags are only set here, not cleared, and a key that the map does not hold is skipped, so
    // the grid keeps its three entries.
    for (const Json& key : data["completedPhotographers"].Items()) {
        if (bool* isCompleted = photographers.Find(key.Text())) *isCompleted = true;
    }
    trHireParent->DestroyChildren();
    for (const auto& [key, isCompleted] : photographers) {
        SearchCandidateCell* cell = Utilities::AddChild(trHireParent.Get(), goPhotographerButtonTemplate);
        cell->Show(key, isCompleted, Replace(PhotographerImagePath, "{0}", key));
        cell->button->onClick.Connect(this, [this, cell = Ref<SearchCandidateCell>(cell)] {
            if (cell) OnPressHireButton(cell->node);
        });
    }
}

void PartyPlanningStepHirePhotographer::OnPressHireButton(Node* cell) {
    if (IsLoading() || !cell) return;
    // The key is copied out of the node's name now, because the payment may call back after the
    // grid has been rebuilt.
    PayOrTopUp({Resource::Emeralds, HirePhotographerPrice}, Tests::Emeralds,
               {this, [this, key = cell->name] { SelectPhotographerRequest(key); }});
}

void PartyPlanningStepHirePhotographer::SelectPhotographerRequest(const std::string& key) {
    WebCom::instance->Request(
        this, "party/planning/photographer/select", {{"step", stepKey}, {"photographer", key}},
        [this](const Json& answer) {
            // The board is not built from this answer: fresh step data names the hired
            // photographer, and OnGetStepDataDone() then switches from grid to board.
            if (!answer.IsObject() || !IsDone(answer)) return;
            GUIManager::instance->UpdatePlayerResources();
            GetStepData();
        },
        Loading());
}

// The board

void PartyPlanningStepHirePhotographer::UpdateBoardData(const Json& data) {
    txtSelectedPhotographer->SetText(Translate("planning_photographer_hire_" + activePhotographer));
    const std::string picture = Replace(PhotographerImagePath, "{0}", activePhotographer);
    for (const Ref<PictureView>& image : rawImgSelectedPhotographer) image->Load(picture);
    boardData = BoardElementData::ParseBoard(data["currentBoard"]);
    // Cleared first, so an answer without a price object leaves it empty: SetView() then puts no
    // price on the squares, and IsResetEnabled() counts the board as not free.
    openBoardPriceType.clear();
    if (data["price"].IsObject()) {
        openBoardPriceType = data["price"]["type"].Text();
        if (openBoardPriceType != "free") openBoardPriceAmount = data["price"].TryGetInt("amount");
    }
    UpdateBoardViews();
    btnReset->SetInteractable(PhotographerRules::IsResetEnabled(openBoardPriceType, resetBoardSeconds, boardData));
}

// Views are made as the first board needs them and kept; a larger board later gets more.
void PartyPlanningStepHirePhotographer::UpdateBoardViews() {
    for (size_t i = 0; i < boardData.size(); ++i) {
        // Found out before the slot is added below; a slot whose Ref has gone empty counts as new
        // as well, and gets a fresh view.
        const bool isNew = i >= boardViews.size() || !boardViews[i];
        if (i >= boardViews.size()) boardViews.resize(i + 1);
        if (isNew) {
            // Keep the children in board order: OpenSquareRequest() names a square by its view's
            // sibling index.
            BoardElementView* view = Utilities::AddChild(trBoardParent.Get(), boardViewTemplate);
            view->button->onClick.Connect(this, [this, view = Ref<BoardElementView>(view)] {
                if (view) OnPressBoardElement(view.Get());
            });
            boardViews[i] = view;
        }
        BoardElementView& view = *boardViews[i];
        view.SetCompleted(false);
        // Only a closed view whose square is now open turns. A square closed by a restart, or one
        // whose view was open already, is redrawn at once.
        if (isNew || view.IsOpen() || !boardData[i].isOpen) {
            SetView(view, boardData[i]);
        } else {
            TurnView(view, boardData[i]);
        }
    }
    const std::set<std::string> completed = PhotographerRules::CompletedTypes(boardData);
    for (const Ref<BoardElementView>& view : boardViews) {
        if (view && completed.contains(view->Type)) view->SetCompleted(true);
    }
}

// A quarter turn about the upright axis, the new face put on while the square stands edge-on, and back. The engine
// turns nodes in their plane only, so the turn is drawn as the square's width going to nothing and back, as a turn
// about the upright axis looks from the front.
void PartyPlanningStepHirePhotographer::TurnView(BoardElementView& view, const BoardElementData& square) {
    // The turn outlives this call, so it holds a Ref and its own copy of the square; boardData may
    // be replaced by the next answer meanwhile. After 0.15 seconds the width is 0 and SetView()
    // runs, and 0.15 seconds later the square is back at full width.
    const Ref<BoardElementView> target(&view);
    transitions()
        .SequenceBegin()
        .ScaleTransform(view.node, {1, 1}, {0, 1}, duration,
                        {this,
                         [this, target, square] {
                             if (target) SetView(*target, square);
                         }})
        .Step()
        .ScaleTransform(view.node, {0, 1}, {1, 1}, duration)
        .SequenceEnd();
}

void PartyPlanningStepHirePhotographer::SetView(BoardElementView& view, const BoardElementData& square) {
    view.Type = square.type;
    square.isOpen ? view.SetOpen() : view.SetClosed();
    const std::string amount = std::to_string(openBoardPriceAmount);
    // The price is set on open and closed squares alike, and a type outside these three sets none.
    if (openBoardPriceType == "free") view.SetAsFree();
    if (openBoardPriceType == "emeralds") view.SetEmeraldsPrice(amount);
    if (openBoardPriceType == "credits") view.SetDiamondsPrice(amount);
    if (square.type == "dollarsPerLevel") view.SetDollarsReward(square.amount);
    if (square.type == "emeralds") view.SetEmeraldsReward(square.amount);
    if (square.type == "fashionPointsPerLevel") view.SetFashionPointsReward(square.amount);
    if (square.type == "specialItem") {
        const int n =
            PhotographerRules::SpecialItemIndex(square.amount, static_cast<int>(goSpecialItemsTemplates.size()));
        if (n < 0) return;
        // The copy must not carry the collected highlight along.
        Node* highlight =
            n < static_cast<int>(goSpecialItemsHighlights.size()) ? goSpecialItemsHighlights[n].Get() : nullptr;
        // The highlight's state was set by OnGetBoardsRequestDone() for the reward information, so
        // it is put back after the copy.
        const bool wasShown = highlight && highlight->IsActive();
        if (highlight) highlight->SetActive(false);
        view.SetItemReward(goSpecialItemsTemplates[n].Get());
        if (highlight) highlight->SetActive(wasShown);
    }
}

// Opening a square

void PartyPlanningStepHirePhotographer::OnPressBoardElement(BoardElementView* view) {
    if (IsLoading() || !view) return;
    const Ref<BoardElementView> target(view);
    // The icon could be active under a hidden price, so both are asked. A square with no emerald
    // price goes straight to the server, and a refusal shows through IsDone().
    const bool inEmeralds = view->goPrice->IsActive() && view->goEmeraldIcon->IsActive();
    if (!inEmeralds) return OpenSquareRequest(target);
    spending.CompleteEmeralds(NumberIn(*view->txtPrice), {this, [this, target] { OpenSquareRequest(target); }});
}

void PartyPlanningStepHirePhotographer::OpenSquareRequest(Ref<BoardElementView> view) {
    if (!view) return;
    WebCom::instance->Request(
        this, "party/planning/photographer/open",
        {{"step", stepKey}, {"square", std::to_string(view->node->SiblingIndex())}},
        [this, view](const Json& answer) { OnOpenSquareRequestDone(answer, view); }, Loading());
}

void PartyPlanningStepHirePhotographer::OnOpenSquareRequestDone(const Json& answer, Ref<BoardElementView> view) {
    if (!answer.IsObject() || !IsDone(answer)) return;
    // Such an answer is not read as a board and flies no reward: new step data redraws the panel.
    if (answer.Has("popup")) {
        GetStepData();
        if (isStepCompleted) return;
        isStepCompleted = true;
        return ShowStepCompletedPopup();
    }
    if (view && answer["reward_added"].Text() == "1") PlayReward(*view);
    GUIManager::instance->UpdatePlayerResources();
    // Board and price sit at the top level of this answer, while step data has them under "data".
    UpdateBoardData(answer);
}

// The amount flies as the square showed it before this answer changed the board.
void PartyPlanningStepHirePhotographer::PlayReward(BoardElementView& view) {
    RewardAnimations* animations = RewardAnimations::Instance.Get();
    if (!animations) return;
    const Vec2 start = view.node->WorldPosition();
    if (view.Type == "dollarsPerLevel") animations->IncreaseDollarsAnimation(start, NumberIn(*view.txtDollarsAmount));
    if (view.Type == "emeralds") animations->IncreaseEmeraldsAnimation(start, NumberIn(*view.txtEmeraldsAmount));
    if (view.Type == "fashionPointsPerLevel")
        animations->IncreasePopularityAnimation(start, NumberIn(*view.txtFashionPointsAmount));
    if (view.Type != "specialItem" || !view.ItemReward) return;
    // Both ends of the flight are clones under the panel's node, so the square keeps its picture
    // and the target template stays where it was.
    Node* target = goRewardTargetTemplate->Clone(node);
    target->SetWorldPosition(goRewardTargetTemplate->WorldPosition());
    target->SetActive(true);
    Node* reward = view.ItemReward->Clone(node);
    reward->SetWorldPosition(start);
    animations->TargetReward(reward->GetOrAdd<Group>(), target->GetOrAdd<Group>(), start,
                             {.showDuration = 0.3f,
                              .hoverDuration = 0.7f,
                              .movementDuration = 1,
                              .targetScaleDuration = 0.1f,
                              .hideDuration = 0.1f},
                             true, true);
}

// Restarting

void PartyPlanningStepHirePhotographer::OnPressResetNowButton() {
    if (IsLoading()) return;
    if (!GUIManager::instance->ValidateSpendingDiamonds(resetBoardPriceAmount)) return;
    ResetBoardRequest();
}

// The countdown keeps its old deadline: the board's own restart still comes when it would have.
void PartyPlanningStepHirePhotographer::ResetBoardRequest() {
    WebCom::instance->Request(
        this, "party/planning/photographer/restart", {{"step", stepKey}},
        [this](const Json& answer) {
            if (!answer.IsObject() || !IsDone(answer)) return;
            GUIManager::instance->UpdatePlayerResources();
            UpdateBoardData(answer);
        },
        Loading());
}

void PartyPlanningStepHirePhotographer::StartCountdown() {
    // The former countdown is stopped even when no new one follows, so that it does not run on for
    // a board that is gone.
    txtResetTimer->StopCountdown(false);
    if (resetBoardSeconds < 1) return;
    txtResetTimer->StartCountdown(resetBoardSeconds, {this, [this] {
                                                          resetBoardSeconds = 0;
                                                          GetStepData();
                                                      }});
}

void PartyPlanningStepHirePhotographer::OnCountdownTick(int secondsLeft) {
    resetBoardSeconds = secondsLeft;
    // Ticks only turn the button off: at 180 seconds left it goes, at 181 it stays as
    // UpdateBoardData() set it, which also weighs the price type and the open squares.
    if (secondsLeft <= PhotographerRules::ThreeMinutes) btnReset->SetInteractable(false);
}

// Reward information

void PartyPlanningStepHirePhotographer::OnPressRewardInfoButton() {
    popupRewardInfo->Show();
    GetBoardsRequest();
}

void PartyPlanningStepHirePhotographer::OnPressCloseRewardInfoButton() {
    popupRewardInfo->Hide();
}

void PartyPlanningStepHirePhotographer::GetBoardsRequest() {
    if (IsLoading()) return;
    WebCom::instance->Request(this, "party/planning/photographer/get/boards", {{"step", stepKey}},
                              &PartyPlanningStepHirePhotographer::OnGetBoardsRequestDone, Loading());
}

void PartyPlanningStepHirePhotographer::OnGetBoardsRequestDone(const Json& answer) {
    // Any of these leaves the last list, highlights and count standing.
    if (!answer.IsObject() || !IsDone(answer) || !answer["rewards"].IsList()) return;
    rewardDataList.clear();
    int completed = 0;
    for (const Json& entry : answer["rewards"].Items()) {
        // The reference holds only until the next emplace_back(), which may move the list's items.
        const RewardItemData& item = rewardDataList.emplace_back(RewardItemData::Parse(entry));
        if (item.isCompleted) ++completed;
        const size_t i = rewardDataList.size() - 1;
        // Entry and highlight pair up by position. An entry past the last highlight still counts
        // in the total, as in "2/7" with fewer than seven highlights.
        if (i < goSpecialItemsHighlights.size()) goSpecialItemsHighlights[i]->SetActive(item.isCompleted);
    }
    txtRewardInfoCompletion->SetText(std::to_string(completed) + "/" + std::to_string(rewardDataList.size()));
}

void PartyPlanningStepHirePhotographer::OnPressMoreInfo() {
    InvokeOpenInfoAction(txtSelectedPhotographer->Text(),
                         Translate("planning_photographer_description_" + activePhotographer),
                         goInfoItemTemplate.Get());
}

} // namespace velmora
