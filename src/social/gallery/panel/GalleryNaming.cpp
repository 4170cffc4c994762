// The gallery panel's album options, its naming dialog and the creating, renaming and deleting of albums.
#include "base/Unicode.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "social/gallery/panel/GalleryPopupController.h"

namespace velmora {

void GalleryPopupController::WireMenus() {
    btnAlbumRename->onClick.Connect(this, &GalleryPopupController::OnAlbumRename);
    btnAlbumDelete->onClick.Connect(this, &GalleryPopupController::OnAlbumDelete);
    btnDeleteOnlyAlbum->onClick.Connect(this, &GalleryPopupController::OnDeleteOnlyAlbum);
    btnDeleteAlbumWithPhotos->onClick.Connect(this, &GalleryPopupController::OnDeleteAlbumWithPhotos);
    renameInput->onValueChanged.Connect(this, &GalleryPopupController::OnNameChanged);
    // The placeholder shows the name she gave the album or photo, as she wrote it.
    renameInput->Placeholder().SetRich(false);
    // One confirm button serves all three uses of the dialog; renameType tells the handler which
    // request to send.
    rectAlbumNamePopupConfirmBtn->onClick.Connect(this, &GalleryPopupController::OnPhotoRenamePopupDone);

    btnPhotoPreviewBack->onClick.Connect(this, &GalleryPopupController::OnPhotoPreviewBackClick);
    btnPhotoRename->onClick.Connect(this, &GalleryPopupController::OnPhotoRename);
    btnPhotoDelete->onClick.Connect(this, &GalleryPopupController::OnPhotoDelete);
    rectMoveToAlbumOptionsBtn->onClick.Connect(this, &GalleryPopupController::OnPhotoMove);
    btnMoveOut->onClick.Connect(this, &GalleryPopupController::OnPhotoMoveFromAlbum);
    btnMakeCoverPhoto->onClick.Connect(this, &GalleryPopupController::OnPhotoMakeCover);
    btnPhotoShare->onClick.Connect(this, &GalleryPopupController::OnPhotoShare);

    // The lambda copies index before it is raised, so each button keeps the place of its own view,
    // starting from 0.
    for (int index = 0; GalleryExtraSlotsView * view : slotsView) {
        view->button->onClick.Connect(this, [this, index] { OnSlotClick(index); });
        ++index;
    }
    btnBuySlot->onClick.Connect(this, &GalleryPopupController::OnBuySlotClick);
    slotsPopup->onHide.Connect(this, &GalleryPopupController::OnBuySlotsPopupClose);
}

// Makes the album the current one before its menu opens, because the rename and delete handlers
// act on currentAlbumViewed. An unknown id leaves it null and the menu unopened.
void GalleryPopupController::OpenAlbumExtendedOption(int albumId, const Ref<Node>& target) {
    currentAlbumViewed = GetAlbumById(albumId);
    if (!currentAlbumViewed) return;
    txtFooterAlbumName->SetText(currentAlbumViewed->name);
    // Albums whose type is kFirstFixedType or above cannot be deleted from this menu.
    btnAlbumDelete->SetActive(currentAlbumViewed->type < GalleryAlbum::kFirstFixedType);
    albumsDropdownController->Open(target.Get());
}

void GalleryPopupController::OnCreateAlbumClick() {
    CloseBtnMore();
    // Without a free album place the click leads to the slots instead of the naming dialog.
    if (available_albums < 1) return OnAddSlotsClick();
    OnAlbumCreate();
}

void GalleryPopupController::OnAlbumCreate() {
    renameType = RenameType::NewAlbum;
    RenameTitle();
    renameInput->SetText("");
    renameInput->Placeholder().SetText(Translate("gallery_album_popup_placeholder"));
    // Comes after the text is emptied: OnNameChanged takes an empty name for invalid, and its
    // warning should not greet a dialog just opened.
    invalidName->ClearPersistingChanges();
    renamePopup->Show();
}

void GalleryPopupController::OnAlbumRename() {
    if (!currentAlbumViewed) return;
    // Set before the text is filled in, because OnNameChanged picks the length limit by
    // renameType.
    renameType = RenameType::ExistingAlbum;
    RenameTitle();
    renamePopup->Show();
    renameInput->Placeholder().SetText(currentAlbumViewed->name);
    renameInput->SetText(currentAlbumViewed->name);
    albumsDropdownController->Close();
}

void GalleryPopupController::OnPhotoRename() {
    if (!currentPhotoViewed) return;
    // Has to precede the text as well: with an album type left over, the photo's name would be
    // measured against the album limit.
    renameType = RenameType::Photo;
    RenameTitle();
    renamePopup->Show();
    renameInput->Placeholder().SetText(currentPhotoViewed->name);
    renameInput->SetText(currentPhotoViewed->name);
    photosDropdownController->Close();
}

void GalleryPopupController::RenameTitle() {
    switch (renameType) {
        case RenameType::Photo: return renameTitle->SetText(Translate("gallery_rename_photo"));
        case RenameType::ExistingAlbum: return renameTitle->SetText(Translate("gallery_rename_album"));
        case RenameType::NewAlbum: return renameTitle->SetText(Translate("gallery_create_new_album"));
    }
}

// Checks the name on each change and either clears the warning or plays it with the allowed range,
// 1 to limit. Length is in UTF-16 units: five Arabic letters take ten bytes in UTF-8 but count as
// 5.
void GalleryPopupController::OnNameChanged() {
    const int limit = renameType == RenameType::Photo ? MaxPhotoNameLength : MaxAlbumNameLength;
    const std::string& name = renameInput->Text();
    // The limits count letters as the names' other measures do, so that an Arabic name may be as long as an English
    // one.
    if (!name.empty() && Utf16Length(name) <= limit) return invalidName->ClearPersistingChanges();
    invalidName->Play(Translate("gallery_validation_name", "1", std::to_string(limit)));
}

// Sends the request that fits renameType. While isRequestLoading is up a second tap does nothing,
// so one tap too many does not create two albums. An empty name is refused here without asking the
// server.
void GalleryPopupController::OnPhotoRenamePopupDone() {
    if (isRequestLoading) return;
    const std::string name = renameInput->Text();
    if (name.empty()) return GUIManager::instance->ShowErrorPopup(Translate("gallery_empty_rename_name"));
    RenameTitle();
    // Ties isRequestLoading to the request, which is what the check at the top relies on.
    const RequestSettings busy{.holding = isRequestLoading, .busy = true};
    switch (renameType) {
        case RenameType::ExistingAlbum:
            if (!currentAlbumViewed) return;
            return WebCom::instance->Request(this, "gallery/rename/album",
                                             {{"id", currentAlbumViewed->id}, {"name", name}},
                                             &GalleryPopupController::OnAlbumRenameRequestDone, busy);
        case RenameType::NewAlbum:
            return WebCom::instance->Request(this, "gallery/create/album", {{"name", name}},
                                             &GalleryPopupController::OnAlbumCreateRequestDone, busy);
        case RenameType::Photo:
            if (!currentPhotoViewed) return;
            return WebCom::instance->Request(this, "gallery/rename/photo",
                                             {{"id", currentPhotoViewed->id}, {"name", name}},
                                             &GalleryPopupController::OnPhotoRenameRequestDone, busy);
    }
}

// Three outcomes: an accepted album closes the dialog and the albums are requested anew, a refusal
// with a message leads to the slots, and anything else shows an error with the dialog left open
// for another try.
void GalleryPopupController::OnAlbumCreateRequestDone(const Json& answer) {
    if (IsAccepted(answer)) {
        renamePopup->Hide();
        ReloadAlbums();
        GetGallerySettings();
        GetAlbumsRequest();
    } else if (answer.Has("message")) {
        // The server refuses a new album for want of a slot.
        renamePopup->Hide();
        OnAddSlotsClick();
    } else {
        GUIManager::instance->ShowErrorPopup(Translate("gallery_invalid_rename_name"));
    }
}

void GalleryPopupController::OnAlbumRenameRequestDone(const Json& answer) {
    if (!IsAccepted(answer)) return GUIManager::instance->ShowErrorPopup(Translate("gallery_invalid_rename_name"));
    renamePopup->Hide();
    if (!currentAlbumViewed) return;
    // The input still holds the confirmed text after the popup is hidden, and the answer is not
    // read for the name.
    currentAlbumViewed->name = renameInput->Text();
    if (AlbumsShown()) {
        albumsScroller.ReloadData();
        // In the album list the album was current only for its options menu, so the choice is
        // dropped. With an album open it has to stay, since the photo view works on it.
        currentAlbumViewed = nullptr;
    }
}

void GalleryPopupController::OnPhotoRenameRequestDone(const Json& answer) {
    if (IsRefusal(answer)) {
        if (answer.Has("message")) return ShowMessage(answer);
        return GUIManager::instance->ShowErrorPopup(Translate("gallery_invalid_rename_name"));
    }
    // An answer that is neither a refusal nor an acceptance changes nothing and leaves the dialog
    // open.
    if (!IsAccepted(answer)) return;
    renamePopup->Hide();
    if (!currentPhotoViewed) return;
    // The record is changed in place, so the lists below need only a reload, not a new request.
    currentPhotoViewed->name = renameInput->Text();
    if (PhotosShown()) {
        photosScroller.ReloadData();
    } else if (AlbumViewShown()) {
        photosInAlbumScroller.ReloadData();
        photosInAlbumScrollerRect->ReloadData(0);
        currentPhotoViewed = nullptr;
    }
}

void GalleryPopupController::OnAlbumDelete() {
    deleteAlbumPopup->Show();
    albumsDropdownController->Close();
}

void GalleryPopupController::OnDeleteOnlyAlbum() {
    DeleteAlbum(false);
}

void GalleryPopupController::OnDeleteAlbumWithPhotos() {
    DeleteAlbum(true);
}

// Both delete buttons end here; withPhotos goes to the server as "1" or "0". The popup closes at
// once, before the answer is known.
void GalleryPopupController::DeleteAlbum(bool withPhotos) {
    deleteAlbumPopup->Hide();
    if (!currentAlbumViewed) return;
    deleteAlbumWithoutPhotos = !withPhotos;
    // The answer removes the album that was asked about, whichever is open by then.
    const GalleryAlbumPtr album = currentAlbumViewed;
    WebCom::instance->Request(this, "gallery/delete/album", {{"id", album->id}, {"withPhotos", withPhotos ? "1" : "0"}},
                              [this, album, withPhotos](const Json& answer) {
                                  // Set again because another deletion may have changed the flag
                                  // while this request was under way, and OnAlbumDeleteDone reads
                                  // it.
                                  deleteAlbumWithoutPhotos = !withPhotos;
                                  OnAlbumDeleteDone(answer, album);
                              });
}

void GalleryPopupController::OnAlbumDeleteDone(const Json& answer, const GalleryAlbumPtr& album) {
    if (!IsAccepted(answer)) return;
    GetGallerySettings();
    RemoveAlbumFromScroller(album);
    shouldPhotosChange = deleteAlbumWithoutPhotos;
}

// Takes the album out of the list by pointer and out of the photo cache by id, then rebuilds the
// rows. Without the second step the cache would go on holding the deleted album and its photos.
void GalleryPopupController::RemoveAlbumFromScroller(const GalleryAlbumPtr& album) {
    std::erase(Albums, album);
    albumsWithPhotosNavigation.erase(album->id);
    PopulateAlbumsScroller();
}

} // namespace velmora
