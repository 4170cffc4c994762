#pragma once

#include <map>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/games/food/FashionMachinePartyPlanning.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The food step: she chooses one of three foods, then prepares it on the food's bingo. The machine plays against
/// the server on its own; the step makes it, hands it the step's answers and hears when a game is bought or done.
class PartyPlanningStepOrderFood : public PartyPlanningStepPanel {
public:
    static constexpr const char* FoodImagePath = "img/layout/party-center/food{0}.png";

    void OnPressOrderFoodButton(const std::string& key);
    void OnPressMoreInfo();
    void OnPressNewGame();
    void OnGameComplete();

    std::string selectedFood = "false";
    Ref<FashionMachinePartyPlanning> fashionMachine;
    std::map<std::string, bool> food{{"1", false}, {"2", false}, {"3", false}};

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;

    void UpdateFoodGrid(const Json& completedFoods);
    void CheckForFashionMachineInstance();
    void SelectFoodRequest(const std::string& key);
    void OnSelectFoodRequestDone(const Json& answer);

    PIECE(Group, cgChoice);
    PIECE(Group, cgMachine);
    PIECE(Node, trFoodGrid);
    PIECE(Button, foodButtonTemplate);
    PIECE(Node, trMachineParent);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtFoodName);
    PIECE(PictureView, rawImgFood);
    PIECE(Button, btnMoreInfo);
};

} // namespace velmora
