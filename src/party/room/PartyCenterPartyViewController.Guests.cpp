// The guests who stand in the party room: the popup that lists them, pages and searches them, and puts their figures
// in the room or takes them out.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "party/room/PartyCenterPartyViewController.h"
#include "party/room/PartyRoomReaders.h"
#include "party/room/RoomGuestCell.h"
#include "party/running/PartyCenterPartyController.h"
#include "shell/GUIManager.h"
#include "ui_kit/search/NameWithLevel.h"

namespace velmora {

void PartyCenterPartyViewController::InitiateGuestsList() {
    partyGuestsList.Initiate<RoomGuestCell>(addHideGuestsList, [this](RoomGuestCell& cell, PartyGuestData& guest) {
        guest.isShown = GetShownLadyById(guest.id) != nullptr;
        cell.Populate(guest, guest.isShown);
        // The tick is a button of its own, and does what a tap on the row does.
        Button* tick = cell.checkBoxAddHideGuest->button;
        tick->onClick.Clear();
        tick->onClick.Connect(this, [this, guest] { SelectGuestToShowHide(guest); });
    });
    partyGuestsList.onClick.Connect(this, &PartyCenterPartyViewController::SelectGuestToShowHide);
}

void PartyCenterPartyViewController::OnEditModeGuestsClick() {
    popupShowHideGuests->Show();
    partyGuestsList.ReloadData();
    UpdateShownLadiesCounter();
}

void PartyCenterPartyViewController::OnGuestsSearchClick() {
    const std::string& text = inputAddHideGuestsSearch->Text();
    if (!text.empty() && !IsLongEnoughForNameSearch(text)) {
        invalidSearchLadyNameEffect->Play(Translate("name_search_input_min_characters", MinSearchLadyNameLength));
        return;
    }
    invalidSearchLadyNameEffect->ClearPersistingChanges();
    GuestsRequest();
}

void PartyCenterPartyViewController::GuestsRequest() {
    TotalGuestsPages = 1;
    partyGuestsList.Load({this, &PartyCenterPartyViewController::RequestGuestsPage});
}

// The list asks for each page once the last has come, and a new search drops the pages that are under way.
void PartyCenterPartyViewController::RequestGuestsPage(int page) {
    const PartyData* party = CurrentParty();
    if (!party) return partyGuestsList.AddPage({});
    currentGuestsPage = page;
    PostFields fields{{"party_id", party->partyId}, {"offset", GuestsPerPageCount * (page - 1)}};
    if (const std::string& text = inputAddHideGuestsSearch->Text(); !text.empty()) fields.Add("guest", text);
    partyGuestsList.Request("party/guests/search", std::move(fields),
                            [this, page](const Json& answer) { return ParseGuestsPage(page, answer); });
}

ListPage<PartyGuestData> PartyCenterPartyViewController::ParseGuestsPage(int page, const Json& answer) {
    const Json& data = answer["data"];
    if (!data.IsObject()) return {};
    if (data.Has("guests_per_page")) GuestsPerPageCount = std::max(1, data.TryGetInt("guests_per_page"));
    if (data.Has("guests_count")) {
        const double count = data.TryGetInt("guests_count");
        TotalGuestsPages = static_cast<int>(std::ceil(count / GuestsPerPageCount));
    }
    ListPage<PartyGuestData> guests{.hasMore = page < TotalGuestsPages};
    for (const Json& entry : data["guests"].Items()) {
        std::optional<PartyGuestData> guest = ReadRoomGuest(entry);
        if (!guest) continue;
        guest->isShown = GetShownLadyById(guest->id) != nullptr;
        guests.records.push_back(std::move(*guest));
    }
    return guests;
}

void PartyCenterPartyViewController::SelectGuestToShowHide(PartyGuestData guest) {
    // A guest without a figure has nothing to stand in the room with.
    if (guest.itemId == -1 || IsLocked()) return;
    if (FurnitureItem* shown = GetShownLadyById(guest.id)) {
        DeleteFurnitureItem(shown);
    } else if (std::ssize(ShownLadies()) >= ShownGuestsLimit) {
        GUIManager::instance->ShowErrorPopup(Translate("partycenter_party_guests_limit_reached"));
        return;
    } else {
        AddGuest(guest);
    }
    UpdateShownLadiesCounter();
}

void PartyCenterPartyViewController::AddGuest(const PartyGuestData& guest) {
    // One who was taken out since the last save comes back as she stood.
    if (room->Restore(FurnitureType::Guest, guest.id)) return OnContentsChanged();
    AddFurniture(GuestFigure(guest));
}

const PartyGuestData* PartyCenterPartyViewController::GetGuestById(int id) const {
    const auto& guests = partyGuestsList.data;
    const auto found = std::ranges::find(guests, id, &PartyGuestData::id);
    return found == guests.end() ? nullptr : &*found;
}

FurnitureItem* PartyCenterPartyViewController::GetShownLadyById(int id) const {
    return room->Find(FurnitureType::Guest, id);
}

std::vector<FurnitureItem*> PartyCenterPartyViewController::ShownLadies() const {
    std::vector<FurnitureItem*> shown;
    for (FurnitureItem* item : room->furnitureItems) {
        if (item->data.item_type == FurnitureType::Guest) shown.push_back(item);
    }
    return shown;
}

void PartyCenterPartyViewController::UpdateShownLadiesCounter() {
    txtShownGuests->SetText(fmt::format("{}/{}", ShownLadies().size(), ShownGuestsLimit));
}

} // namespace velmora
