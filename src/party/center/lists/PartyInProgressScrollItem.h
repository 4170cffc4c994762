#pragma once

#include "core/ports/PartyCard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class PartyCenterPartiesPanel;

/// The cell of a running party: its host, its kind, its guests, its likes and its time. Outside the parties panel,
/// as in the events popup, a tap takes her to the party center with the party.
class PartyInProgressScrollItem : public CellView, public PartyCard {
public:
    void Populate(const PartyRef& party, PartyCenterPartiesPanel* panel);
    void ShowParty(const PartyRef& party) override { Populate(party, nullptr); }

    void OnPartyInProgressClick();
    /// Only the heading of the running parties, as the list measures the cell.
    void ShowHeadings(const PartyData& party);

    PartyRef partyData;

private:
    void OnCreate() override;
    void ShowHostPicture();
    void OnTimeUp();

    PIECE(Button, btnPartyInProgress);
    PIECE(Label, txtLadyName);
    PIECE(Label, txtPartyType);
    PIECE(Timer, txtTimeLeft);
    PIECE(Label, txtGuests);
    PIECE(Label, txtLikes);
    PIECE(PictureView, imgHostLady);
    PIECE(Node, myPartyStatus);
    PIECE(Node, goOngoingParties);

    Ref<PartyCenterPartiesPanel> mainPanel;
};

} // namespace velmora
