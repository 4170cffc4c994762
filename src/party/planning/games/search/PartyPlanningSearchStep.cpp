/*
 * Plays the search in two views, a hire grid and a search grid, with activeKey deciding between
 * them. A try takes two paths at once: the request brings back an outcome, which is stored, and
 * SearchRoutine() sweeps the grid and runs that outcome when its pass ends. pendingOutcome,
 * pendingAnswer and isSweeping join the two, and an outcome that comes with no sweep running
 * starts one. What differs between games, such as routes, data keys and promotion, comes from
 * Traits() and the virtual methods.
 */
#include "party/planning/games/search/PartyPlanningSearchStep.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

namespace {

constexpr float kPulseSeconds = 0.15f;
// Half of kPulseSeconds, so a pulse has risen and fallen again just as SearchRoutine() moves to
// the next candidate.
constexpr float kHalfPulseSeconds = 0.075f;
constexpr float kDimAlpha = 0.6f;
constexpr float kNormalAlpha = 1;
constexpr Vec2 kRaisedScale{1.05f, 1.05f};
constexpr Vec2 kNormalScale{1, 1};

} // namespace

using SearchGameRules::TryOutcome;

void PartyPlanningSearchStep::OnCreate() {
    candidates = SearchGameRules::AllFound(Traits().candidateCount);
    btnSearch->onClick.Connect(this, &PartyPlanningSearchStep::OnPressSearchButton);
    if (btnMoreInfo) btnMoreInfo->onClick.Connect(this, &PartyPlanningSearchStep::OnPressMoreInfo);
    goHireButtonTemplate->SetActive(false);
    cgSearchTemplate->SetActive(false);
}

void PartyPlanningSearchStep::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetStepData();
}

// A sweep that a hidden panel broke off still owes her the answer it kept: the next pass shows it.
void PartyPlanningSearchStep::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    // A broken-off sweep leaves this true, and OnTryFindRequestDone() would then leave the outcome
    // to a pass that no longer runs.
    isSweeping = false;
    if (pendingOutcome != TryOutcome::None) StartRoutine(SearchRoutine());
}

std::string PartyPlanningSearchStep::PictureOf(const std::string& key) const {
    return Replace(Traits().picturePath, "{0}", key);
}

void PartyPlanningSearchStep::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    // Set ahead of the grids, as the search grid takes its picture and name from it; "false" means
    // that no candidate is picked.
    activeKey = ToLower(data[Traits().activeDataKey].Text());
    SearchGameRules::MarkAvailable(candidates, data[Traits().availableDataKey]);
    goSearchPrice->SetActive(true);
    ReadPromotion(data);
    ShowDescriptions();
    const bool isSearch = activeKey != "false";
    if (isSearch) {
        UpdateSearchGrid();
    } else {
        UpdateHireGrid();
    }
    ShowContent(isSearch, false);
}

void PartyPlanningSearchStep::ShowPrice(bool inEmeralds) {
    tryPrice->Show(inEmeralds ? Price{Resource::Emeralds, promoPrice}
                              : Price{Resource::Diamonds, SearchTryDiamondsPrice});
}

void PartyPlanningSearchStep::ShowContent(bool isSearch, bool fades) {
    Group& shown = isSearch ? *cgSearchContent : *cgHireContent;
    Group& hidden = isSearch ? *cgHireContent : *cgSearchContent;
    shown.SetActive(true);
    if (!fades) {
        shown.SetAlpha(1);
        hidden.SetAlpha(0);
        hidden.SetActive(false);
        return;
    }
    transitions().FadeCanvasGroupIn(&shown);
    // The hidden group stays active until its fade is over, and is then turned off through a Ref,
    // as it may be gone by then.
    transitions().FadeCanvasGroupOut(&hidden, Transitions::kDuration, {this, [hidden = Ref<Group>(&hidden)] {
                                                                           if (hidden) hidden->SetActive(false);
                                                                       }});
}

// A done step still offers the others, as the game goes on after the first find: its words say that a further search
// only marks one more as found, and that the step needs none.
void PartyPlanningSearchStep::ShowDescriptions() {
    const SearchGameTraits& traits = Traits();
    txtDescription->SetText(Translate(isStepCompleted ? traits.doneDescriptionTag : traits.descriptionTag));
    txtDescriptionSearch->SetText(
        Translate(isStepCompleted ? traits.doneSearchDescriptionTag : traits.searchDescriptionTag));
}

void PartyPlanningSearchStep::UpdateHireGrid() {
    trHireGrid->DestroyChildren();
    for (const auto& [key, isDone] : candidates) {
        SearchCandidateCell* cell = Utilities::AddChild(trHireGrid.Get(), goHireButtonTemplate);
        cell->Show(key, isDone, PictureOf(key));
        cell->button->onClick.Connect(this, [this, cell = Ref<SearchCandidateCell>(cell)] {
            if (cell) OnPressHireButton(cell->node);
        });
    }
}

void PartyPlanningSearchStep::UpdateSearchGrid() {
    const SearchGameTraits& traits = Traits();
    txtSelected->SetText(Translate(traits.isNameTagByKey ? traits.nameTag + activeKey : traits.nameTag));
    rawImgSelected->Load(PictureOf(activeKey));
    trSearchGrid->DestroyChildren();
    // One child for each candidate in the map's order: Pulse() and SearchRoutine() find a cell by
    // its position.
    for (const auto& [key, isDone] : candidates) {
        SearchCandidateCell* cell = Utilities::AddChild(trSearchGrid.Get(), cgSearchTemplate);
        cell->Show(key, isDone, PictureOf(key));
        // Candidates still to be found rest at the dim alpha that Pulse() starts from and returns
        // to.
        cell->group->SetAlpha(isDone ? kNormalAlpha : kDimAlpha);
    }
}

// Picking a candidate

void PartyPlanningSearchStep::OnPressHireButton(Node* cell) {
    if (IsLoading() || !cell) return;
    SelectRequest(cell->name);
}

void PartyPlanningSearchStep::SelectRequest(const std::string& key) {
    WebCom::instance->Request(
        this, Traits().selectRoute, {{"step", stepKey}, {"music", key}},
        [this, key](const Json& answer) { OnSelectRequestDone(key, answer); }, Loading());
}

void PartyPlanningSearchStep::OnSelectRequestDone(const std::string& key, const Json& answer) {
    // Without a status the answer is neither a consent nor a refusal, and the hire grid stays as
    // it is.
    if (!answer.IsObject() || !answer.Has("status")) return;
    if (!IsAccepted(answer)) return ShowMessage(answer);
    // No step data is fetched after a pick; UpdateSearchGrid() reads the new key, so it is set
    // first.
    activeKey = key;
    UpdateSearchGrid();
    ShowContent(true, true);
}

// Tries

void PartyPlanningSearchStep::OnPressSearchButton() {
    // A stored outcome blocks a new try until it has run, as the next answer could overwrite it.
    if (IsLoading() || pendingOutcome != TryOutcome::None) return;
    if (isPromoTry) {
        PayOrTopUp({Resource::Emeralds, promoPrice}, Tests::Emeralds, {this, &PartyPlanningSearchStep::TryFindRequest});
    } else if (GUIManager::instance->ValidateSpendingDiamonds(SearchTryDiamondsPrice)) {
        TryFindRequest();
    }
}

void PartyPlanningSearchStep::TryFindRequest() {
    // Asked again, since the emerald payment may call back well after the press.
    if (IsLoading()) return;
    // The cover goes however the try ends, and with it the sweep, which runs only while the cover is up.
    RequestSettings settings = Loading();
    // Must follow Loading(): the sweep goes round again only while IsLoading() holds.
    StartRoutine(SearchRoutine());
    WebCom::instance->Request(this, Traits().tryRoute, {{"step", stepKey}},
                              &PartyPlanningSearchStep::OnTryFindRequestDone, std::move(settings));
}

void PartyPlanningSearchStep::OnTryFindRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    const TryOutcome outcome = SearchGameRules::ReadTryOutcome(answer);
    if (outcome != TryOutcome::None) {
        // Only stored here; the sweep runs it at the end of its pass. An answer that gives no
        // outcome stores nothing, and the sweep ends once the loading does.
        pendingOutcome = outcome;
        pendingAnswer = answer;
    }
    if (answer.Has("status")) OnTryCounted(answer);
    GUIManager::instance->UpdatePlayerResources();
    // A pass that ended while the answer was away has no successor to run the outcome.
    if (!isSweeping && pendingOutcome != TryOutcome::None) StartRoutine(SearchRoutine());
}

// The sweep: passes over the candidates still to be found, the active one first, for as long as the try's answer is
// away. It runs the stored outcome only at the end of a pass, so that the result never shows mid-pass. A pass with
// no candidate to pulse still waits a frame, so that the sweep never turns round without waiting.
Routine PartyPlanningSearchStep::SearchRoutine() {
    isSweeping = true;
    do {
        // Worked out anew for each pass. At least one pass runs, even for an outcome already
        // stored: three candidates to pulse take 0.45 seconds before it shows.
        const std::vector<int> order = SearchGameRules::SweepOrder(candidates, activeKey);
        if (order.empty()) co_await NextFrame();
        for (const int position : order) {
            Pulse(position);
            co_await Seconds(kPulseSeconds);
        }
    } while (pendingOutcome == TryOutcome::None && IsLoading());
    if (pendingOutcome == TryOutcome::Found) {
        // Keys count from 1 and children from 0: "2" gives 1, and a key that is no number gives
        // -1, which is passed over.
        const int active = ParseInt(activeKey).value_or(0) - 1;
        if (active >= 0 && active < static_cast<int>(trSearchGrid->Children().size())) {
            Node* child = trSearchGrid->Children()[active];
            transitions().FadeCanvasGroup(child->Get<Group>(), kDimAlpha, kNormalAlpha, kPulseSeconds);
            transitions().ScaleTransform(child, kNormalScale, kRaisedScale, kPulseSeconds);
        }
        // Lets the raised cell be seen before RunOutcome() fades the search grid away.
        co_await Seconds(kPulseSeconds);
    }
    isSweeping = false;
    if (pendingOutcome != TryOutcome::None) RunOutcome();
}

void PartyPlanningSearchStep::Pulse(int position) {
    // The grid may have been rebuilt since the order was made.
    if (position < 0 || position >= static_cast<int>(trSearchGrid->Children().size())) return;
    Node* child = trSearchGrid->Children()[position];
    Group* group = child->Get<Group>();
    transitions()
        .SequenceBegin()
        .FadeCanvasGroup(group, kDimAlpha, kNormalAlpha, kHalfPulseSeconds)
        .ScaleTransform(child, kNormalScale, kRaisedScale, kHalfPulseSeconds)
        .Step()
        .FadeCanvasGroup(group, kNormalAlpha, kDimAlpha, kHalfPulseSeconds)
        .ScaleTransform(child, kRaisedScale, kNormalScale, kHalfPulseSeconds)
        .SequenceEnd();
}

void PartyPlanningSearchStep::RunOutcome() {
    // Both are emptied before the handlers run, so an outcome runs once and no longer blocks the
    // search button.
    const TryOutcome outcome = std::exchange(pendingOutcome, TryOutcome::None);
    const Json answer = std::exchange(pendingAnswer, {});
    if (outcome == TryOutcome::NotFound) OnNotFound(answer);
    if (outcome == TryOutcome::Found) OnFound(answer);
}

void PartyPlanningSearchStep::OnNotFound(const Json& answer) {
    ShowMessage(answer);
}

void PartyPlanningSearchStep::OnFound(const Json& answer) {
    // The key is marked before it is cleared; UpdateHireGrid() then draws the candidate as found.
    candidates[activeKey] = true;
    activeKey = "false";
    UpdateHireGrid();
    ShowContent(false, true);
    // A further find after completion ends here, with no message and no popup.
    if (isStepCompleted) return;
    isStepCompleted = true;
    ShowDescriptions();
    const std::string message = answer.TryGetString("message");
    if (message.empty()) return ShowStepCompletedPopup();
    // The completion popup is handed on as the message's callback, so it is not shown from here
    // directly.
    GUIManager::instance->ShowErrorPopup(message, {this, &PartyPlanningSearchStep::ShowStepCompletedPopup}, "", false);
}

void PartyPlanningSearchStep::OnPressMoreInfo() {
    // With no candidate picked there is no key to build the description tag from.
    if (activeKey == "false") return;
    InvokeOpenInfoAction(txtSelected->Text(), Translate(Traits().infoTagPrefix + activeKey),
                         rawImgSelected->node->Parent());
}

} // namespace velmora
