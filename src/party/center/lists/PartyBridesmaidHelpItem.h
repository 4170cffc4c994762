#pragma once

#include "core/state/records/PartyData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"

namespace velmora {

class PartyCenterPartiesPanel;

/// The cell of the bride whom she helps as a bridesmaid: to her tasks, or away from her.
class PartyBridesmaidHelpItem : public CellView {
public:
    void Populate(const PartyRef& party, PartyCenterPartiesPanel* panel);

    void OnBridesmaidHelpClick();
    void OnLeaveClick();

    PartyRef partyData;

private:
    void OnCreate() override;

    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Button, btnLeave);
    PIECE(Label, txtLeave);
    PIECE(Button, btnTasks);
    PIECE(Label, txtTasks);

    Ref<PartyCenterPartiesPanel> mainPanel;
};

} // namespace velmora
