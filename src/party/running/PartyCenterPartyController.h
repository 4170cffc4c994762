#pragma once

#include <string>
#include <vector>

#include "core/state/records/PartyData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/gifts/PartyCenterPartyGiftsPanel.h"
#include "party/room/PartyCenterPartyViewController.h"
#include "party/running/records/PartyGuestData.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class PartyCenterController;

/// The running party: one party of the scene "PartyCenter" as her role in it lets her see it, with its room, its time,
/// its side buttons and the menu of its program, chat, guests, missions and photo contest. It is switched off while
/// no party is open. The party room and its panels read and call what is public here.
class PartyCenterPartyController : public Component {
public:
    using Role = PartyData::RoleInParty;

    /// Opens a party of the lists, and asks for all that it holds.
    void LoadParty(const PartyRef& partyData);
    /// Opens the planned room of the planning's decorate step, with no party answer, rooms or timers.
    void LoadPartyPlanningDecorating();
    /// One step back: out of decoration, edit or photo mode, or the menu, or the party.
    void OnBackClick();

    /// The open party, which every pane and the room share.
    PartyRef currentParty;
    bool isPartyDecorationStep = false;
    bool isInPhotoMode = false;
    bool isInEditMode = false;
    /// When her gift cooldown ends, in whole seconds since start; the gifts panel sets it after a gift.
    int giftsLockedEndTime = 0;
    /// The guests of the pages loaded so far.
    std::vector<PartyGuestData> partyGuestsList;

    /// Over the room while it loads; the room shows and hides it too.
    PIECE(Node, goLoading);
    /// Where the room goes; until it does, the party's picture shows there.
    PIECE(Node, goRoomContainer);
    /// Where the gifts panel goes.
    PIECE(Node, goGiftsPanelContainer);
    PIECE(PartyCenterPartyViewController, partyViewController);
    PIECE(PartyCenterPartyGiftsPanel, giftsPanel);

private:
    void OnCreate() override;
    void OnDisable() override;

    void CloseParty();
    void ClearParty();
    PartyCenterController& Main() const;

    PIECE(Label, txtPartyTimeLeft);
    PIECE(Button, btnBack);
};

} // namespace velmora
