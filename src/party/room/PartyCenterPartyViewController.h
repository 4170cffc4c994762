#pragma once

#include <string>
#include <vector>

#include "core/state/records/PartyData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "party/room/PartyStorageController.h"
#include "party/running/records/PartyGuestData.h"
#include "rooms/editing/RoomEditor.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/lists/PagedList.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class PartyCenterPartyController;

/// The room of a party, on "Prefabs/PartyCenter/PartyRoom". Outside edit mode it shows the picture that the server
/// makes of the saved room; in edit mode (the host), photo mode (a wedding's bridesmaid) and the planning's decoration
/// step it is furnished, with the guests of the party among the furniture. The running party tells it what to do.
class PartyCenterPartyViewController : public RoomEditor {
public:
    static inline Ref<PartyCenterPartyViewController> instance;

    static constexpr int MinSearchLadyNameLength = 2;
    static constexpr int ShownGuestsLimit = 10;

    /// Sets up the guests button and the storage for her role, or for the decoration step.
    void PrepareScene();

    void GetBakedPartyImage();
    void DestroyBakedImageTexture();
    void SetBakedImageActive(bool isActive);
    /// The room, its tools and its storage.
    void SetEditContainersActive(bool areActive);

    /// Loads the party's room for editing, with its storage and the first page of its guests.
    void GetPartyRoomData();
    /// Loads the room that the planning's decoration step furnishes.
    void GetPartyPlanningRoomDecoration();
    /// Empties the room and the guests, and forgets every change: edit mode is over.
    void ClearPartyEdit();
    void HideEditSideButtons();
    /// Sends the room as it stands for a bridesmaid's photo. Nothing of it counts as saved.
    void TakeBridesmaidPhoto(Callback<Json> callback, RequestSettings settings = {});
    /// Leaves edit mode, after asking whether to drop the changes.
    void OnBackClick();

    // The guests that stand in the room
    void OnEditModeGuestsClick();
    void OnGuestsSearchClick();
    /// Puts the guest's figure into the room, or takes it out.
    void SelectGuestToShowHide(PartyGuestData guest);
    /// Asks for the first page of guests, with the search text.
    void GuestsRequest();
    /// The list has come to its last guest.
    void GetMoreGuests() { partyGuestsList.NextPage(); }
    const PartyGuestData* GetGuestById(int id) const;
    FurnitureItem* GetShownLadyById(int id) const;
    /// The guest figures in the room.
    std::vector<FurnitureItem*> ShownLadies() const;

    /// Set by the running party that holds the room.
    Ref<PartyCenterPartyController> partyMainController;

    PIECE(PartyStorageController, partyStorage);
    PIECE(Button, goGuestsBtn);
    PIECE(Button, btnEditBack);

    int GuestsPerPageCount = 50;
    int TotalGuestsPages = 0;
    /// The guests of the pages that have come, in their order.
    PagedList<PartyGuestData> partyGuestsList;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Save(RequestSettings settings) override;
    size_t BareCount() const override { return 2; }
    /// A clean party room keeps its default floor and wallpaper alone.
    bool CleanUpKeepsView() const override { return false; }
    void OnContentsChanged() override;
    void PopulateSideButtons() override;

    const PartyData* CurrentParty() const;
    bool IsDecorationStep() const;
    bool IsInPhotoMode() const;
    void ShowLoading(bool isShown) const;

    void OnPartyRoomDataDone(const Json& answer);
    void OnPlanningRoomDone(const Json& answer);
    Routine RequestPlanningRoom();
    void LoadRoom(const Json& contents);
    PostFields RoomForm() const;
    void OnSaveRequestDone(const Json& answer);
    void OnBackConfirm();

    void InitiateGuestsList();
    void RequestGuestsPage(int page);
    ListPage<PartyGuestData> ParseGuestsPage(int page, const Json& answer);
    void AddGuest(const PartyGuestData& guest);
    void UpdateShownLadiesCounter();

    PIECE(Node, goBakedImage);
    PIECE(PictureView, bakedPartyImageHandler);
    PIECES(Node, editContainers);
    PIECE(PopupController, popupShowHideGuests);
    PIECE(ListView, addHideGuestsList);
    PIECE(InputField, inputAddHideGuestsSearch);
    PIECE(Button, btnGuestsSearch);
    PIECE(InvalidActionEffect, invalidSearchLadyNameEffect);
    PIECE(Label, txtShownGuests);

    int currentGuestsPage = 1;
    /// Every room answer belongs to one opening of the room; a later opening or a clearing drops it.
    Lifetime roomRequests;
};

} // namespace velmora
