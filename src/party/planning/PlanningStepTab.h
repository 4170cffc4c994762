#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "ui_kit/tabs/UnderlineTab.h"

namespace velmora {

class PartyPlanningController;

/// What the planning window adds to a kit tab of its rows: the template of the step's panel, the panel once it is
/// made, the planner's countdown under the tab, and for one step a second, smaller button (the sub tab) that shows
/// the same panel another way. It lies on the tab's own node; its index is the tab's place in its row, which is the
/// step's position on the server less one.
class PlanningStepTab : public Component {
public:
    /// Colours the tab's icon, name and timer.
    void SetColor(Color color);
    void SetInteractable(bool isInteractable);
    bool IsSelected() const { return isSelected; }
    bool IsSubTabSet() const { return subTab != nullptr; }
    void SetSubTabColor(Color color);

    /// The label that counts the planner's time down: the sub tab's when there is one.
    Label* CurrentTimer() const;
    /// Shows or hides the countdown and sets the tab's top spacing for it.
    void SetTimerEnabled(bool isEnabled, int topPadding);

    /// Shows the step's panel, or hides it; makes it first, inactive, when it is chosen for the first time.
    void UpdatePanel(PartyPlanningController& window, Node* parent, bool isSelected, bool isSub);

    /// The tab's button, and the sub tab's.
    UnderlineTab* Tab() const { return node->Get<UnderlineTab>(); }
    UnderlineTab* SubTab() const { return subTab.Get(); }
    /// What the underline goes under when the tab is chosen: the whole tab, or beside a sub tab only its own half.
    Node* Face() const;

    PROPERTY(std::string, resourcePath, "");
    Ref<Node> goPanel;

private:
    void OnCreate() override;
    void Configure(PartyPlanningController& window, bool isSub);

    OPTIONAL_PIECE(Label, txtTimer);
    OPTIONAL_PIECE(UnderlineTab, subTab);
    OPTIONAL_PIECE(Label, txtSubTimer);
    bool isSelected = false;
};

} // namespace velmora
