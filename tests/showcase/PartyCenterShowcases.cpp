#include "party/center/gallery/PartyPhotoContestPanel.h"
#include "party/running/PartyCenterPartyController.h"

namespace velmora {

/// Opens the photo contest's voting as the running party does, for the wedding of the town that runs.
class PartyContestShowcase : public Component {
    void OnStarted() override { contest->OpenPhotoContest("502", secondsLeft); }

    PIECE(PartyPhotoContestPanel, contest);
    PROPERTY(int, secondsLeft, 0);
};

REGISTER_COMPONENT(PartyContestShowcase);

/// A party of the sandbox in the running party, with its room in edit mode ("edit"), in a bridesmaid's photo mode
/// ("photo"), as the server's picture of it ("picture"), or with the wish list open ("gifts"); or the planning's room
/// of the decoration step ("decoration").
class PartyRoomShowcase : public Component {
    void OnStarted() override {
        if (mode == "decoration") return runningParty->LoadPartyPlanningDecorating();
        auto party = std::make_shared<PartyData>(PartyData{.partyId = partyId,
                                                           .partyType = static_cast<PartyData::PartyType>(type),
                                                           .roleInParty = static_cast<PartyData::RoleInParty>(role),
                                                           .partyImageUrl = picture});
        runningParty->LoadParty(party);
        // The way back leads to the party center's lists, which are not here.
        for (const char* back : {"btnBack", "btnEditBack"}) runningParty->node->Find(back)->SetActive(false);
        if (mode == "gifts") return runningParty->giftsPanel->OpenGiftsPanel();
        if (mode == "picture") return;
        StartRoutine(EnterEditMode());
    }

    /// As her own button does, once the party's answer has shown it.
    Routine EnterEditMode() {
        const char* button = mode == "photo" ? "goPhotoModeButton" : "goEditModeButton";
        co_await Until([this, button] { return runningParty->node->Find(button)->IsActive(); });
        if (mode == "photo")
            runningParty->OnPhotoModeClick();
        else
            runningParty->OnEditClick();
    }

    PIECE(PartyCenterPartyController, runningParty);
    PROPERTY(std::string, partyId, "");
    PROPERTY(int, type, 5);
    PROPERTY(int, role, 1);
    PROPERTY(std::string, mode, "edit");
    PROPERTY(std::string, picture, "");
};

REGISTER_COMPONENT(PartyRoomShowcase);

} // namespace velmora
