#pragma once

#include <string>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

class PartyPlanningHirePlanner;

/// One planner plan: its length is the template's, its price the server's.
class PartyPlannerPlanView : public Component {
public:
    void PopulatePlan(const std::string& id, int planPrice);
    void OnSelectPlan();
    void Select();
    void Deselect();

    PROPERTY(Color, DefaultTextColor, Color::FromBytes(114, 30, 122, 255));
    PROPERTY(Color, SelectedTextColor, Color::FromBytes(191, 22, 173, 255));
    PIECE(Node, goDefaultView);
    PIECE(Node, goSelectedView);
    PIECE(Label, txtPlanTime);
    PIECE(Label, txtWeeks);
    PIECE(Label, txtPrice);
    /// The popup that it belongs to: the one above it.
    Ref<PartyPlanningHirePlanner> plannerPopup;
    /// Empty until the prices give it one; a tile without a plan cannot be hired.
    std::string planId;

private:
    void OnCreate() override;
};

/// The planner's hiring: her planning moves on only while a hired planner works. It lists the plans with their
/// emerald prices and hires the chosen one; the party center holds it.
class PartyPlanningHirePlanner : public Component {
public:
    void OpenPlanner();
    void GetAgentPrices();
    void PopulatePlans();
    void SelectPlan(PartyPlannerPlanView* planView);
    void DeselectPlan();
    void ToggleHireButtonState(bool active);
    void OnHireClick();
    void HirePlanner();

    /// Plan id to its price in emeralds, in the server's order.
    OrderedMap<std::string, int> plansPrices;
    Ref<PartyPlannerPlanView> selectedPlan;

    PIECE(PopupController, popup);
    PIECE(Node, goLoading);
    PIECE(Node, goContent);
    PIECE(Button, btnHire);
    PIECES(PartyPlannerPlanView, plans);

private:
    void OnCreate() override;
    void OnAgentPricesDone(const Json& answer);
    void OnHireDone(const Json& answer);

    TapGuard isWaiting;
};

} // namespace velmora
