#pragma once

#include <string>
#include <vector>

#include "core/net/RequestSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/records/InvitationData.h"
#include "party/planning/views/InvitationView.h"
#include "party/planning/views/InviteePicker.h"
#include "party/planning/views/WindowDialogs.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

/// The guests step: she finds ladies by name and invites them, and sends away a guest through her row's menu. The
/// guests come page by page as she scrolls, against the most that her place takes.
class PartyPlanningStepSendInvitations : public PartyPlanningStepPanel {
public:
    /// "7/20", or "7" while the place sets no limit.
    static std::string GuestCounter(int current, int most);

    void OnPressInvite();
    void OnPressExpandMenuSend();
    void OnPressInvitationView(const InvitationData& guest);
    void OnPressExpandMenuProfile();
    void OnPressExpandMenuKick();

    InviteePicker invitees;
    /// The name search laid over the planning window.
    WindowDialogs windowDialogs;
    std::vector<InvitationData> guestsData;
    InvitationData selectedInvitation;
    bool isWaitingForStepDataResponse = false;
    int currentGuests = 0;
    int maxGuests = 0;
    bool hasMaxGuests = false;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void OnDetach() override;
    void OnEnable() override;
    void OnGetStepDataDone(const Json& answer) override;

    void ReloadGuests();
    void RequestPage();
    void OnRecordShown(int index);
    void ShowCounter();
    bool IsGuest(const std::string& ladyId) const;
    void OnInvitationsSent(const Json& answer);
    void KickLadyRequest(const std::string& ladyId);
    void OnKickLadyRequestDone(const std::string& ladyId, const Json& answer);

    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtHeader);
    PIECE(Label, txtItems);
    PIECE(Button, btnInvite);
    PIECE(ListView, recycledListGuests);
    PIECE(LadyNameSearchPanel, ladyNameSearchPanel);
    PIECE(Button, btnExpandSend);
    PIECE(DropdownMenuController, dropdownMenu);
    PIECE(Label, txtExpandMenuName);
    PIECE(Button, btnExpandProfile);
    PIECE(Button, btnExpandKick);

    RecycledListController<InvitationData> guests;
};

} // namespace velmora
