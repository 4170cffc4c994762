/*
 * Runs a board of flowers that she picks one by one. OnEnable asks for the task, and OnTaskAnswer
 * takes the list of flowers and the list of picked ones from the answer to set the counter, the
 * board, the reward button and the wait. An accepted pick joins collectedFlowers at once, while a
 * copy of the flower flies to the target. The counter moves when the flight ends, and the arrival
 * that finds the lists equally long finishes the step and asks for the task anew.
 */
#include "party/planning/tasks/PartyPlanningStepWeddingTaskBouquet.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/Random.h"
#include "engine/ui/graphics/Group.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepWeddingTaskBouquet);

namespace {

void ShowFlower(Node& flower, bool isShown) {
    // A hidden flower stays active in its place, only transparent and deaf to taps. Showing it
    // again also undoes the inert state that a press leaves behind.
    Group* group = flower.GetOrAdd<Group>();
    group->SetAlpha(isShown ? 1.0f : 0.0f);
    group->SetInteractable(isShown);
    group->SetCatchesTaps(isShown);
}

std::vector<std::string> Texts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& each : list.Items()) texts.push_back(each.Text());
    return texts;
}

} // namespace

void PartyPlanningStepWeddingTaskBouquet::OnCreate() {
    flowerTemplate->SetActive(false);
    goGetRewardButton->onClick.Connect(this, &PartyPlanningStepWeddingTaskBouquet::OnPressGetRewardButton);
}

void PartyPlanningStepWeddingTaskBouquet::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    rawImgBoardBackground->Load(BoardBackgroundImage);
    Translation::SetTextByTag(txtTitle, "planning_bridesmaids_bouquet_title");
    Translation::SetTextByTag(txtTimerCollect, "planning_bridesmaids_bouquet_collect_in");
    Translation::SetTextByTag(txtGetRewardButton, "planning_bridesmaids_tasks_getreward");
}

void PartyPlanningStepWeddingTaskBouquet::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    GetTaskData();
}

void PartyPlanningStepWeddingTaskBouquet::OnTaskAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    flowers = answer["bouquets"].IsList() ? Texts(answer["bouquets"]) : std::vector<std::string>{};
    collectedFlowers =
        answer["collectedBouquets"].IsList() ? Texts(answer["collectedBouquets"]) : std::vector<std::string>{};
    ShowCounter();
    // With everything collected the board is left as it is, so a panel opened on a finished task
    // makes no flowers.
    if (collectedFlowers.size() < flowers.size()) UpdateBoard();
    // Starts from a blank, so that nothing of the previous answer's task lingers.
    currentTaskData = {};
    currentTaskData.Parse(answer["task"]);
    goGetRewardButton->node->SetActive(currentTaskData.status == "2" && currentTaskData.isRewardAvailable());
    isStepCompleted = collectedFlowers.size() == flowers.size();
    if (isStepCompleted) return ShowComplete();
    // A time that is missing or no number counts as 0, which means that a pick is free.
    SetCollectionStatus(ParseInt(answer["task"]["data"]["time_left"].Text()).value_or(0));
}

void PartyPlanningStepWeddingTaskBouquet::ShowCounter() {
    txtSpecialItemsAmount->SetText(std::to_string(collectedFlowers.size()) + "/" + std::to_string(flowers.size()));
}

void PartyPlanningStepWeddingTaskBouquet::ShowComplete() {
    Translation::SetTextByTag(txtDescription, "planning_bridesmaids_description_collect_complete");
    txtDescription->SetActive(true);
    goTimerContainer->SetActive(false);
}

// Flowers are made once, each at its slot with a little scatter of its own, and are then only shown or hidden.
void PartyPlanningStepWeddingTaskBouquet::UpdateBoard() {
    // The states are rebuilt from each answer, while flowersBoard keeps the nodes from one answer
    // to the next.
    flowersMapData.clear();
    const std::vector<Node*> slots = rectBoard->Children();
    for (size_t index = 0; index < flowers.size(); ++index) {
        const std::string& id = flowers[index];
        flowersMapData.push_back(
            {.id = id, .isOpen = std::ranges::find(collectedFlowers, id) != collectedFlowers.end()});
        // A flower whose node still lives is kept, and with it its scatter; one whose Ref has
        // become empty is made again.
        if (flowersBoard.contains(id) && flowersBoard[id]) continue;
        Button* flower = Utilities::AddChild(rectFlowersContainer.Get(), flowerTemplate);
        // The name carries the id: a press sends it to the server, and an accepted pick adds it to
        // collectedFlowers.
        flower->node->name = id;
        // More flowers than slots wrap round: with 10 slots, the flower at index 12 shares slot 2
        // with the flower at index 2.
        if (!slots.empty()) flower->node->SetWorldPosition(slots[SlotOf(index, slots.size())]->WorldPosition());
        // The scatter moves the flower's first child, so the node itself stays exactly on its
        // slot.
        if (flower->node->ChildCount() > 0)
            flower->node->Child(0)->SetLocalPosition(
                {Random::Range(-flowerVariation, flowerVariation), Random::Range(-flowerVariation, flowerVariation)});
        const Ref<Node> ref(flower->node);
        flower->onClick.Connect(this, [this, ref] {
            if (ref) OnPressBoardElement(ref.Get());
        });
        flowersBoard[id] = ref;
    }
    for (const FlowerData& data : flowersMapData)
        if (flowersBoard[data.id]) ShowFlower(*flowersBoard[data.id], !data.isOpen);
}

void PartyPlanningStepWeddingTaskBouquet::SetCollectionStatus(int timeLeft) {
    const bool isFree = timeLeft < 1;
    txtDescription->SetActive(isFree);
    goTimerContainer->SetActive(!isFree);
    if (isFree) {
        StopCountdown();
        return Translation::SetTextByTag(txtDescription, "planning_bridesmaids_description_collect");
    }
    StartCountdown(txtTimer.Get(), timeLeft);
}

// A pick

void PartyPlanningStepWeddingTaskBouquet::OnPressBoardElement(Node* flower) {
    if (IsLoading() || !flower) return;
    Group* group = flower->GetOrAdd<Group>();
    // Made inert before the request goes out, so that a second tap can't send the same flower
    // again. It stays visible until the answer comes.
    group->SetInteractable(false);
    group->SetCatchesTaps(false);
    GetBouquetRequest(flower->name, Ref<Node>(flower));
}

void PartyPlanningStepWeddingTaskBouquet::GetBouquetRequest(const std::string& id, Ref<Node> flower) {
    RequestSettings settings = Loading();
    // Lost on the way, the flower stays inert until the next task answer.
    settings.onFail = {this, [](const WebComError&) {}};
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/get/bouquet", TaskFields({{"bouquet_id", id}}, false),
        [this, flower](const Json& answer) { OnGetBouquetRequestDone(flower, answer); }, std::move(settings));
}

void PartyPlanningStepWeddingTaskBouquet::OnGetBouquetRequestDone(Ref<Node> flower, const Json& answer) {
    if (!answer.IsObject()) return;
    // After a refusal the new task answer redraws the board, which makes an uncollected flower
    // tappable again.
    if (IsRefusal(answer)) {
        ShowMessage(answer);
        return GetTaskData();
    }
    if (!flower) return;
    // Counted before the flight but shown only after it, in OnFlowerArrived.
    collectedFlowers.push_back(flower->name);
    Node* copy = Utilities::AddChild(node, flower.Get());
    copy->SetWorldPosition(flower->WorldPosition());
    // Hidden only after the copy is made, or the copy would start out transparent too.
    flower->GetOrAdd<Group>()->SetAlpha(0);
    if (RewardAnimations::Instance)
        RewardAnimations::Instance->TargetReward(
            Ref<Group>(copy->GetOrAdd<Group>()), trFlowersTarget, flower->WorldPosition(),
            {.showDuration = 0.3f,
             .hoverDuration = 0.7f,
             .movementDuration = 1,
             .targetScaleDuration = 0.1f,
             .hideDuration = 0.1f},
            {this, [this] { OnFlowerArrived(); }}, {Forever(), [copy = Ref<Node>(copy)] {
                                                        if (copy) copy->Destroy();
                                                    }});
    else
        OnFlowerArrived();
    // An answer without "nextFreeTry" leaves the wait display alone.
    if (answer.Has("nextFreeTry")) SetCollectionStatus(ParseInt(answer["nextFreeTry"].Text()).value_or(0));
}

void PartyPlanningStepWeddingTaskBouquet::OnFlowerArrived() {
    ShowCounter();
    // Finishes once even with two flowers in the air: if the sixth and seventh of 7 are both
    // flying, the first to land already finds 7 collected, and the second stops here.
    if (isStepCompleted || collectedFlowers.size() != flowers.size()) return;
    isStepCompleted = true;
    ShowComplete();
    InvokeStepCompleteAction();
    // The fresh task status decides whether the reward button appears.
    GetTaskData();
}

void PartyPlanningStepWeddingTaskBouquet::OnPressGetRewardButton() {
    if (!IsLoading()) ClaimTaskRewardRequest(goGetRewardButton->node, true);
}

} // namespace velmora
