/*
 * Keeps the bridesmaids, the one under the row menu and the id of the one chosen as maid of
 * honour, which are three separate things. Pressing a row changes only the selection; the chosen
 * id comes from the server's step data.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/records/InvitationData.h"
#include "party/planning/views/InvitationView.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

/// The maid-of-honour step: she picks one of her bridesmaids, once, through the bridesmaid's row menu.
class PartyPlanningStepPickBridesmaidOfHonor : public PartyPlanningStepPanel {
public:
    void OnPressInvitationView(const InvitationData& bridesmaid);
    void OnPressExpandMenuProfile();
    void OnPressExpandMenuPick();
    void PickSelectedBridesmaid();

    // Empty while no choice is known, which is also what shows the pick hint.
    std::string bridesmaidOfHonourLadyId;
    std::vector<InvitationData> maidsData;
    // Set by OnPressInvitationView, which has to run before the menu's handlers, as they take no
    // bridesmaid of their own.
    InvitationData selectedBridesmaid;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnEnable() override;
    void OnGetStepDataDone(const Json& answer) override;

    void PickMaidRequest(const std::string& ladyId);
    void OnPickMaidRequestDone(const Json& answer);

    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Node, goPickHint);
    PIECE(ListView, recycledListGuests);
    PIECE(DropdownMenuController, dropdownMenu);
    PIECE(Label, txtExpandMenuName);
    PIECE(Button, btnExpandProfile);
    PIECE(Button, btnExpandPick);

    // Is given its own copy of the list or a fresh one from maidsData on each load, followed by a
    // reload of the rows.
    RecycledListController<InvitationData> maids;
};

} // namespace velmora
