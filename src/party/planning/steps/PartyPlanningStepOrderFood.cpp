/*
 * Shows either a grid of foods to choose from or the game machine for the food already chosen, as
 * the server's latest step data decides. Choosing a food, buying a new game and completing one all
 * end in GetStepData, whose answer reaches OnGetStepDataDone and redraws the step. The machine is
 * made lazily by that handler and kept across answers until a new game throws it away. Nothing is
 * switched to the machine locally: the choice counts once the server reports it.
 */
#include "party/planning/steps/PartyPlanningStepOrderFood.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "party/planning/views/PlanningChoices.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepOrderFood);

using PlanningChoices::ShowFace;

void PartyPlanningStepOrderFood::OnCreate() {
    foodButtonTemplate->SetActive(false);
    btnMoreInfo->onClick.Connect(this, &PartyPlanningStepOrderFood::OnPressMoreInfo);
}

void PartyPlanningStepOrderFood::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetStepData();
    Translation::SetTextByTag(txtTitle, "planning_food_title");
    Translation::SetTextByTag(txtDescription, "planning_food_description");
}

void PartyPlanningStepOrderFood::OnGetStepDataDone(const Json& answer) {
    // Read before the faces part ways, so the flag is current for both; OnGameComplete depends on
    // it.
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    // Lowercased so that "False" and "false" alike mean that no food is chosen. Any other text is
    // used as the food's key in the tags and picture path below.
    selectedFood = ToLower(data["food"].Text());
    if (selectedFood == "false") {
        ShowFace(*cgChoice, true);
        ShowFace(*cgMachine, false);
        UpdateFoodGrid(data["completedFoods"]);
        return;
    }
    // The machine's face has to be shown first: CheckForFashionMachineInstance makes nothing while
    // the node of cgMachine is inactive.
    ShowFace(*cgMachine, true);
    ShowFace(*cgChoice, false);
    Translation::SetTextByTag(txtFoodName, "planning_food_title_" + selectedFood);
    rawImgFood->Load(Replace(FoodImagePath, "{0}", selectedFood));
    CheckForFashionMachineInstance();
    if (fashionMachine) fashionMachine->GetGameRequestDone(answer, true);
}

void PartyPlanningStepOrderFood::UpdateFoodGrid(const Json& completedFoods) {
    // Marks are only ever added here, so a food once completed stays marked for the life of the
    // panel. The contains test keeps an unknown key out of the map: with "4" in the list,
    // operator[] alone would add a fourth food.
    for (const Json& key : completedFoods.Items())
        if (food.contains(key.Text())) food[key.Text()] = true;
    PlanningChoices::ShowGrid({.parent = trFoodGrid.Get(),
                               .cell = &foodButtonTemplate,
                               .done = &food,
                               .nameTag = "planning_food_title_",
                               .picturePath = FoodImagePath},
                              *this, [this](const std::string& key) { OnPressOrderFoodButton(key); });
}

// The machine

void PartyPlanningStepOrderFood::CheckForFashionMachineInstance() {
    // Each answer passes through here, so an existing machine is kept and only handed the new
    // data. Both callbacks below are set before the machine receives its first answer.
    if (fashionMachine || !cgMachine->node->IsActive()) return;
    fashionMachine =
        Templates::Create<FashionMachinePartyPlanning>(FashionMachinePartyPlanning::kTemplate, trMachineParent.Get());
    fashionMachine->NewGameAction = {this, [this] { OnPressNewGame(); }};
    fashionMachine->GameCompleteAction = {this, [this] { OnGameComplete(); }};
}

void PartyPlanningStepOrderFood::OnPressNewGame() {
    // The next answer makes the fresh board, or shows the choice when the server has cleared the food.
    if (fashionMachine) fashionMachine->node->Destroy();
    // Emptied at once, so that the coming answer finds no machine and makes a new one instead of
    // feeding the destroyed one.
    fashionMachine = {};
    GetStepData();
}

void PartyPlanningStepOrderFood::OnGameComplete() {
    GetStepData();
    // The popup is for the first completion only. The flag is set here without waiting for the
    // reload, so a second call does not open it again.
    if (isStepCompleted) return;
    isStepCompleted = true;
    ShowStepCompletedPopup();
}

// Her choice

void PartyPlanningStepOrderFood::OnPressOrderFoodButton(const std::string& key) {
    // A press during a running request is dropped, not queued.
    if (!IsLoading()) SelectFoodRequest(key);
}

void PartyPlanningStepOrderFood::SelectFoodRequest(const std::string& key) {
    // Paired with the onEnd callback below, which lifts the loading state again and lets presses
    // through.
    SetLoading(true);
    WebCom::instance->Request(this, "party/planning/food/select", {{"step", stepKey}, {"food", key}},
                              &PartyPlanningStepOrderFood::OnSelectFoodRequestDone,
                              {.onEnd = {this, [this] { SetLoading(false); }}});
}

void PartyPlanningStepOrderFood::OnSelectFoodRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // A refusal leaves the choice on screen without a reload, so she can pick another food
    // straight away.
    if (IsRefusal(answer)) return ShowMessage(answer);
    GetStepData();
}

void PartyPlanningStepOrderFood::OnPressMoreInfo() {
    InvokeOpenInfoAction(Translate("planning_food_title_" + selectedFood),
                         Translate("planning_food_description_" + selectedFood), rawImgFood->node->Parent());
}

} // namespace velmora
