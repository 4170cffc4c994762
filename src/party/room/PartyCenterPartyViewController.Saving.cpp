// Saving the party room, the bridesmaid's photo of it, and leaving edit mode.

#include "party/room/PartyCenterPartyViewController.h"
#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "party/running/PartyCenterPartyController.h"
#include "shell/GUIManager.h"

namespace velmora {

// The server keeps the whole room, so every object is sent: the furniture first, then the backgrounds and windows.
// A piece keeps the depth that it was sent with, less the furniture's base, as the next save reads it.
PostFields PartyCenterPartyViewController::RoomForm() const {
    PostFields fields;
    int index = 0;
    for (FurnitureItem* item : room->Items()) {
        if (!item) continue;
        const int depth = Room::SavedDepth(*item);
        fields.AddRecord("items", index++, item->WriteFields(depth));
        if (!HasSpecialDepth(item->data.item_type)) item->data.current_depth = depth - Room::MinDepthOfItems;
    }
    return fields;
}

void PartyCenterPartyViewController::Save(RequestSettings settings) {
    PostFields fields = RoomForm();
    std::string route = "party/room/save";
    if (IsDecorationStep()) {
        fields.Add("step", "decorate");
        route = "party/planning/decorate/save/room";
    } else if (const PartyData* party = CurrentParty()) {
        fields.Add("party_id", party->partyId);
    }
    WebCom::instance->Request(
        roomRequests, route, std::move(fields), [this](const Json& answer) { OnSaveRequestDone(answer); },
        std::move(settings));
}

void PartyCenterPartyViewController::OnSaveRequestDone(const Json& answer) {
    // A bare "false" says that there was nothing to save: nothing is marked saved, so a revert still takes away what
    // she placed.
    if (EqualsIgnoringCase(answer.Text(), "false")) return MarkUnchanged();
    if (!answer.Has("status")) return;
    // A refusal keeps every change for another try, and the storage's counts too: told that the room was saved, it
    // would count her unsaved pieces as placed after a revert.
    if (IsRefusal(answer)) return ShowMessage(answer);
    NotifyMessage(answer);
    // The decoration step furnishes a room of the planning, which no open party shows.
    PartyData* party = partyMainController ? partyMainController->currentParty.get() : nullptr;
    if (party && !IsDecorationStep() && answer.Has("room_image")) party->partyImageUrl = answer["room_image"].Text();
    OnSaved();
}

void PartyCenterPartyViewController::TakeBridesmaidPhoto(Callback<Json> callback, RequestSettings settings) {
    DeselectFurnitureItem();
    PostFields fields = RoomForm();
    if (const PartyData* party = CurrentParty()) fields.Add("party_id", party->partyId);
    WebCom::instance->Request(this, "party/take/photo/bridesmaid", std::move(fields), std::move(callback),
                              std::move(settings));
}

void PartyCenterPartyViewController::OnBackClick() {
    if (IsLocked()) return;
    if (!IsChanged()) return OnBackConfirm();
    GUIManager::instance->OpenConfirmationPopup(Translate("partycenter_party_confirm_revert"),
                                                {this, &PartyCenterPartyViewController::OnBackConfirm});
}

void PartyCenterPartyViewController::OnBackConfirm() {
    if (IsChanged()) OnRevertConfirmed();
    if (partyMainController) partyMainController->OnBackClick();
}

} // namespace velmora
