/*
 * Fills the cell of the bride she helps and hands its two taps to the panel, which opens the tasks
 * or asks for confirmation before leaving. Populate has to run first, as both handlers pass on the
 * record it keeps.
 */
#include "party/center/lists/PartyBridesmaidHelpItem.h"

#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "party/center/lists/PartyCenterPartiesPanel.h"

namespace velmora {

REGISTER_COMPONENT(PartyBridesmaidHelpItem);

void PartyBridesmaidHelpItem::OnCreate() {
    btnTasks->onClick.Connect(this, &PartyBridesmaidHelpItem::OnBridesmaidHelpClick);
    btnLeave->onClick.Connect(this, &PartyBridesmaidHelpItem::OnLeaveClick);
}

void PartyBridesmaidHelpItem::Populate(const PartyRef& party, PartyCenterPartiesPanel* panel) {
    partyData = party;
    mainPanel = panel;
    txtTitle->SetText(Translate("party_role_bridesmaid"));
    // The bride's name goes into a rich text, so its markup characters are escaped to show as
    // plain letters.
    txtDescription->SetText(Translate("partycenter_parties_bridesmaid_help_item", EscapeMarkup(party->ladyName)));
    txtLeave->SetText(Translate("partycenter_panel_bridesmaid_leave") + " >");
    txtTasks->SetText("< " + Translate("partycenter_panel_bridesmaid_tasks"));
}

void PartyBridesmaidHelpItem::OnBridesmaidHelpClick() {
    // Without a panel the buttons do nothing.
    if (mainPanel) mainPanel->GoHelpBrideWithPlanning(partyData);
}

void PartyBridesmaidHelpItem::OnLeaveClick() {
    if (mainPanel) mainPanel->BridesmaidConfirmLeave(partyData);
}

} // namespace velmora
