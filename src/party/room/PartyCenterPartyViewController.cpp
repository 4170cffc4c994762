/*
 * Opens and empties the party room: it readies the storage, asks for the room and turns the answer
 * into placed pieces. An open party and the decoration step have a request each, but both answers
 * are handled alike: clear, load the room, then fill the storage's categories. Room requests share
 * `roomRequests`, renewed at each opening and clearing so that older answers are dropped. What
 * depends on the running party is read through `partyMainController`, which may be absent.
 */
#include "party/room/PartyCenterPartyViewController.h"

#include "core/net/WebCom.h"
#include "party/room/PartyRoomReaders.h"
#include "party/running/PartyCenterPartyController.h"

namespace velmora {

REGISTER_COMPONENT(PartyCenterPartyViewController);

void PartyCenterPartyViewController::OnCreate() {
    RoomEditor::OnCreate();
    instance = this;
    // A controller that the running party has set already is kept; the search through the parents
    // is only the fallback.
    if (!partyMainController) partyMainController = node->GetInParents<PartyCenterPartyController>();
    goGuestsBtn->onClick.Connect(this, &PartyCenterPartyViewController::OnEditModeGuestsClick);
    btnGuestsSearch->onClick.Connect(this, &PartyCenterPartyViewController::OnGuestsSearchClick);
    inputAddHideGuestsSearch->onSubmit.Connect(this, [this](const std::string&) { OnGuestsSearchClick(); });
    btnEditBack->onClick.Connect(this, &PartyCenterPartyViewController::OnBackClick);
    InitiateGuestsList();
    SetEditContainersActive(false);
}

void PartyCenterPartyViewController::OnDestroy() {
    // Another room may have taken over `instance` by now, and its entry must stay.
    if (instance == this) instance = nullptr;
}

// Null both without a running party and while it has no party open, so callers check one pointer
// for both cases.
const PartyData* PartyCenterPartyViewController::CurrentParty() const {
    return partyMainController && partyMainController->currentParty ? partyMainController->currentParty.get() : nullptr;
}

bool PartyCenterPartyViewController::IsDecorationStep() const {
    return partyMainController && partyMainController->isPartyDecorationStep;
}

bool PartyCenterPartyViewController::IsInPhotoMode() const {
    return partyMainController && partyMainController->isInPhotoMode;
}

void PartyCenterPartyViewController::ShowLoading(bool isShown) const {
    if (partyMainController) partyMainController->goLoading->SetActive(isShown);
}

void PartyCenterPartyViewController::PrepareScene() {
    if (IsDecorationStep()) {
        goGuestsBtn->SetActive(false);
        partyStorage->SetStorageToPartyDecorationStep();
        return;
    }
    using Role = PartyData::RoleInParty;
    const PartyData* party = CurrentParty();
    // Without a party this is false too: the guests button is hidden and the storage keeps
    // whatever it was set to before.
    const bool canEdit = party && (party->roleInParty == Role::Host || party->roleInParty == Role::Bridesmaid);
    goGuestsBtn->SetActive(canEdit);
    if (canEdit) partyStorage->SetStorageToParty(party->partyId);
}

void PartyCenterPartyViewController::GetBakedPartyImage() {
    const PartyData* party = CurrentParty();
    const std::string url = party ? party->partyImageUrl : "";
    SetBakedImageActive(true);
    // With no picture to load, the last one is cleared rather than left standing for this party,
    // and no loading sign goes up that nothing would take down.
    if (url.empty()) return bakedPartyImageHandler->Clear();
    ShowLoading(true);
    bakedPartyImageHandler->Load(url, {this, [this] { ShowLoading(false); }});
}

void PartyCenterPartyViewController::DestroyBakedImageTexture() {
    bakedPartyImageHandler->Clear();
}

void PartyCenterPartyViewController::SetBakedImageActive(bool isActive) {
    goBakedImage->SetActive(isActive);
}

void PartyCenterPartyViewController::SetEditContainersActive(bool areActive) {
    for (Node* container : editContainers) container->SetActive(areActive);
    // Only hiding reaches the side buttons and the guests popup; showing the containers does not
    // bring them back.
    if (!areActive) {
        HideEditSideButtons();
        popupShowHideGuests->Hide();
    }
}

void PartyCenterPartyViewController::HideEditSideButtons() {
    for (Button* button : {btnCleanUp, btnRevert, btnSave}) button->SetActive(false);
}

void PartyCenterPartyViewController::GetPartyRoomData() {
    PrepareScene();
    const PartyData* party = CurrentParty();
    if (!party) return;
    roomRequests.Renew();
    WebCom::instance->Request(
        roomRequests, "party/room/data",
        {{"party_id", party->partyId}, {"offset", GuestsPerPageCount * (currentGuestsPage - 1)}},
        [this](const Json& answer) { OnPartyRoomDataDone(answer); }, Lock());
}

void PartyCenterPartyViewController::OnPartyRoomDataDone(const Json& answer) {
    const Json& used = answer["used_items"];
    // Checked before anything is cleared, so an incomplete answer leaves the room as it stands.
    if (!used.Has("furniture") || !used.Has("view")) return;
    // Clearing has to come before the rest: it empties the room and the guest list, and would wipe
    // what the next calls fill in.
    ClearPartyEdit();
    LoadRoom(used);
    partyStorage->GetFurnitureCategoriesRequestDone(answer["inventory_categories"]);
    GuestsRequest();
}

void PartyCenterPartyViewController::GetPartyPlanningRoomDecoration() {
    goGuestsBtn->SetActive(false);
    roomRequests.Renew();
    StartRoutine(RequestPlanningRoom());
}

// The running party turns to the decoration step in the same frame, and the scene is prepared for it afterwards.
Routine PartyCenterPartyViewController::RequestPlanningRoom() {
    co_await EndOfFrame();
    PrepareScene();
    // The party's loading sign, shown as the step opened, goes however the room's request ends.
    RequestSettings settings = Lock();
    // The lock's own end handler is moved into the new one and called first; replacing it outright
    // would leave the lock held.
    settings.onEnd = {this, [this, unlock = std::move(settings.onEnd)] {
                          unlock();
                          ShowLoading(false);
                      }};
    WebCom::instance->Request(
        roomRequests, "party/planning/decorate/get/room", {{"step", "decorate"}},
        [this](const Json& answer) { OnPlanningRoomDone(answer); }, std::move(settings));
}

void PartyCenterPartyViewController::OnPlanningRoomDone(const Json& answer) {
    if (!answer.Has("furniture") || !answer.Has("view")) return;
    ClearPartyEdit();
    LoadRoom(answer);
    // Sent only after the clearing above, which renews `roomRequests` and would drop this
    // request's answer as well.
    WebCom::instance->Request(roomRequests, "party/planning/decorate/get/types", {{"step", "decorate"}},
                              [this](const Json& types) { partyStorage->GetFurnitureCategoriesRequestDone(types); });
}

void PartyCenterPartyViewController::LoadRoom(const Json& contents) {
    std::optional<RoomContents> parsed = RoomContents::Parse(contents, ReadPartyPiece);
    // Both callers have cleared the room by now, so contents that cannot be parsed leave it empty.
    if (!parsed) return;
    // A party room looks out on nothing: its windows show no view, whatever the answer's "view" holds.
    parsed->view = {};
    Load(*parsed);
}

void PartyCenterPartyViewController::ClearPartyEdit() {
    roomRequests.Renew();
    // Loading nothing also forgets what was taken out, so that no revert or save of another room brings it back.
    Load({});
    TotalGuestsPages = 0;
    // Pages count from 1: the offset is the page size times the page less one, so with 50 a page,
    // page 1 starts at 0 and page 3 at 100.
    currentGuestsPage = 1;
    inputAddHideGuestsSearch->SetText("");
    partyGuestsList.ClearAndReloadData();
    partyGuestsList.hasMore = false;
}

void PartyCenterPartyViewController::OnContentsChanged() {
    RoomEditor::OnContentsChanged();
    UpdateShownLadiesCounter();
    // Rows work out their ticks from the figures in the room as they are filled, so a guest
    // removed by other means than her row loses her tick here.
    partyGuestsList.ReloadData();
}

void PartyCenterPartyViewController::PopulateSideButtons() {
    // The base class goes first, so that its choice of buttons cannot bring the save button back
    // after it is hidden below.
    RoomEditor::PopulateSideButtons();
    // A bridesmaid arranges the room for her photo, but the room stays the host's.
    if (IsInPhotoMode()) btnSave->SetActive(false);
}

} // namespace velmora
