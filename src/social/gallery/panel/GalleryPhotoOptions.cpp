// The gallery panel's photos: handing one over, the preview, the options menu, moving, covers, deleting and sharing.
#include <fstream>

#include "base/Log.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/services/ShareSheet.h"
#include "shell/GUIManager.h"
#include "social/gallery/panel/GalleryPopupController.h"

namespace velmora {
namespace {

// Time for the preview to fade out before its pictures are cleared.
constexpr double kPreviewClearSeconds = 0.5;

/// A move or a removal fails only with "status" "0".
bool MoveSucceeded(const Json& answer) {
    // An absent answer, or one that is not an object, counts as a failure too.
    return answer.IsObject() && !IsRefusal(answer);
}

void NoteTutorialMove() {
    if (Ports::tutorial->Exists()) TutorialData.isGalleryPictureMovedToAlbum = true;
}

} // namespace

GalleryPhotoPtr GalleryPopupController::GetPhotoById(int photoId) const {
    return FindPhoto(Photos, photoId);
}

GalleryPhotoPtr GalleryPopupController::GetPhotoInAlbumById(int photoId) const {
    if (Albums.empty()) return nullptr;
    return FindPhoto(photosInAlbum, photoId);
}

// Looks in the list that is on screen: the open album's photos if the album view is shown,
// otherwise the gallery's own photos. A photo that is not loaded there gives null.
GalleryPhotoPtr GalleryPopupController::FindShownPhoto(int photoId) const {
    return currentAlbumViewed && AlbumViewShown() ? GetPhotoInAlbumById(photoId) : GetPhotoById(photoId);
}

void GalleryPopupController::OnSinglePhotoClick(int photoId, const SpritePtr&) {
    currentPhotoViewed = FindShownPhoto(photoId);
    if (!currentPhotoViewed) return;
    // With a callback set the gallery serves as a picker: the tap hands over the file and address
    // of the photo and closes the panel, and no preview opens.
    if (photoSelectedCallback) {
        photoSelectedCallback(currentPhotoViewed->file, currentPhotoViewed->photo_url);
        return Close();
    }
    goLoading->SetActive(true);
    preview.Renew();
    // A picture lost on the way still takes the busy circle away.
    WebCom::instance->TextureRequest(preview, currentPhotoViewed->photo_url,
                                     [this](const FrameList& frames) { OnPhotoPreviewTextureDone(frames); },
                                     {.blankOnTimeout = true});
    // The name is set without waiting for the picture, so it is in place when the preview appears.
    photoPreviewName->SetText(currentPhotoViewed->name);
}

void GalleryPopupController::OnPhotoPreviewTextureDone(const FrameList& textures) {
    goLoading->SetActive(false);
    // The node has to be active again before the fade starts, since leaving the preview switches
    // it off.
    photoPreviewAlpha->node->SetActive(true);
    photoPreviewAlpha->PlayForward();
    photoPreviewImageHandler->PopulateSprites(textures);
}

void GalleryPopupController::OnPhotoPreviewBackClick() {
    // The picture request was made with this handle, so it is renewed on leaving as well as before
    // each new request.
    preview.Renew();
    photoPreviewAlpha->PlayReverse();
    // Clearing at once would empty the picture while the fade back is still playing.
    After(kPreviewClearSeconds, [this] {
        photoPreviewImageHandler->ClearImages();
        photoPreviewAlpha->node->SetActive(false);
    });
}

// Makes the photo current for the menu's actions, then picks the buttons by where the photo is
// shown. If the photo is not found, the current one becomes null and the menu stays closed.
void GalleryPopupController::TogglePhotoExtendedOptions(int photoId, const Ref<Node>& target) {
    currentPhotoViewed = FindShownPhoto(photoId);
    if (currentPhotoViewed) {
        renameInput->Placeholder().SetText(currentPhotoViewed->name);
        txtFooterPhotoName->SetText(currentPhotoViewed->name);
    }
    btnMoveOut->SetActive(false);
    rectMoveToAlbumOptionsBtn->SetActive(false);
    if (!currentPhotoViewed) return;
    if (AlbumViewShown() && currentAlbumViewed) {
        // An album_id of 0 means the photo is in no album, so it can be neither its cover nor
        // moved out.
        const bool inAlbum = currentPhotoViewed->album_id >= 1;
        btnMakeCoverPhoto->SetActive(inAlbum);
        btnMoveOut->SetActive(inAlbum);
        if (currentPhotoViewed->type > 2) {
            const bool fixedAlbum = currentAlbumViewed->type >= GalleryAlbum::kFirstFixedType;
            // For these photos the album's type decides and overrides the choice made from
            // album_id: a fixed album does not let them out.
            btnMoveOut->SetActive(!fixedAlbum);
            if (fixedAlbum) rectMoveToAlbumOptionsBtn->SetActive(false);
        }
    } else {
        // In the general photo list the choices are reversed: a photo can be moved into an album,
        // but not out of one or made a cover.
        btnMoveOut->SetActive(false);
        rectMoveToAlbumOptionsBtn->SetActive(true);
        btnMakeCoverPhoto->SetActive(false);
    }
    photosDropdownController->Open(target.Get());
}

// Starts a move by showing the albums in select mode. The next album tapped goes through
// OnSigleAlbumClick to MovePhotoToAlbum, with currentPhotoViewed still naming the photo.
void GalleryPopupController::OnPhotoMove() {
    if (!currentPhotoViewed) return;
    isSelectMode = true;
    // A slide still under way is stopped first, or two routines would set the same positions.
    TopMenuCoroutine.Stop();
    TopMenuCoroutine = StartRoutine(ShowMainTab(false));
    // Rows already built are switched over; otherwise the albums are fetched with isSelectMode
    // already set.
    if (!albumsScroller.data.empty()) {
        SetAlbumRowsSelectMode(true);
    } else {
        GetAlbums();
    }
    MoveTabSelection(rectTransformAlbums->node, 0.1f);
    photosDropdownController->Close();
}

void GalleryPopupController::MovePhotoToAlbum(const GalleryAlbumPtr& album) {
    if (isRequestLoading || !album || !currentPhotoViewed) return;
    WebCom::instance->Request(
        this, "gallery/move/to/album", {{"albumId", album->id}, {"photoId", currentPhotoViewed->id}},
        &GalleryPopupController::OnPhotoMoveToAlbumDone, {.holding = isRequestLoading, .busy = true});
}

void GalleryPopupController::OnPhotoMoveToAlbumDone(const Json& answer) {
    isSelectMode = false;
    // Whatever the answer, the rows leave select mode, so that the next tap opens the album.
    SetAlbumRowsSelectMode(false);
    if (MoveSucceeded(answer)) {
        // The current album is the one the photo went into, as the tap that chose it set
        // currentAlbumViewed. Its mark makes GetPhotosInAlbum below ask the server again.
        if (currentAlbumViewed) currentAlbumViewed->shouldPhotosInAlbumChange = true;
        shouldPhotosChange = true;
        // The photo may have come from another album whose cached list would still show it, so the
        // whole cache goes.
        albumsWithPhotosNavigation.clear();
        GetAlbums();
        GetPhotosInAlbum();
        NoteTutorialMove();
    } else {
        ShowMessage(answer);
    }
    photosScroller.ReloadData();
}

void GalleryPopupController::OnPhotoMoveFromAlbum() {
    if (isRequestLoading || !currentPhotoViewed) return;
    WebCom::instance->Request(
        this, "gallery/remove/from/album", {{"lady_id", lady_id}, {"photo_id", currentPhotoViewed->id}},
        &GalleryPopupController::OnMovePhotoFromAlbumRequestDone, {.holding = isRequestLoading, .busy = true});
}

void GalleryPopupController::OnMovePhotoFromAlbumRequestDone(const Json& answer) {
    photosDropdownController->Close();
    if (!MoveSucceeded(answer)) return ShowMessage(answer);
    GetAlbums();
    if (currentAlbumViewed && currentPhotoViewed) {
        const auto cached = albumsWithPhotosNavigation.find(currentAlbumViewed->id);
        // Prefers the album held in the cache, whose list a later visit would show, and falls back
        // to the open one.
        GalleryAlbum& album = cached != albumsWithPhotosNavigation.end() ? *cached->second.album : *currentAlbumViewed;
        std::erase(album.photos, currentPhotoViewed);
        std::erase(photosInAlbum, currentPhotoViewed);
        // The album may hold more photos than were loaded: one fewer, not the number left in view.
        album.photos_count = std::max(0, album.photos_count - 1);
        // With 40 photos in the album and 20 loaded, the label now tells 39.
        txtPhotosInCurrentAlbum->SetText(album.CountText());
        PopulatePhotosInAlbumScroller(currentAlbumViewed);
    }
    shouldPhotosChange = true;
    NoteTutorialMove();
}

void GalleryPopupController::OnPhotoMakeCover() {
    if (isRequestLoading || !currentPhotoViewed) return;
    WebCom::instance->Request(
        this, "gallery/make/cover", {{"album_id", currentPhotoViewed->album_id}, {"photo_id", currentPhotoViewed->id}},
        &GalleryPopupController::OnPhotoMakeCoverRequestDone, {.holding = isRequestLoading, .busy = true});
}

void GalleryPopupController::OnPhotoMakeCoverRequestDone(const Json& answer) {
    photosDropdownController->Close();
    if (!IsAccepted(answer)) return;
    // The album list is thrown away as a whole and loaded anew, so that the new cover comes from
    // the server.
    albumsAreLoaded = false;
    albumsScroller.Restart();
    if (currentAlbumViewed) currentAlbumViewed->shouldPhotosInAlbumChange = true;
    Albums.clear();
    // The guard is still up until this handler returns.
    After(0, [this] { OnAlbumsClick(); });
}

void GalleryPopupController::OnPhotoDelete() {
    photosDropdownController->Close();
    if (!currentPhotoViewed) return;
    GUIManager::instance->OpenConfirmationPopup(Translate("gallery_confirm_photo_delete"),
                                                {this, &GalleryPopupController::DeletePhoto});
}

void GalleryPopupController::DeletePhoto() {
    // Checked again because the confirmation popup was open in between, and a rename answer, for
    // one, can clear the current photo.
    if (!currentPhotoViewed) return;
    // The answer takes out the photo that was asked about, whichever photo's options are open by then.
    const GalleryPhotoPtr photo = currentPhotoViewed;
    WebCom::instance->Request(this, "gallery/delete/photo", {{"id", photo->id}},
                              [this, photo](const Json& answer) { OnPhotoDeleteDone(answer, photo); });
}

void GalleryPopupController::OnPhotoDeleteDone(const Json& answer, const GalleryPhotoPtr& photo) {
    if (!IsAccepted(answer)) return;
    GetGallerySettings();
    // The general list is fetched again, while an open album is corrected in place below.
    if (PhotosShown()) return GetPhotos();
    if (!AlbumViewShown() || !currentAlbumViewed) return;
    const auto cached = albumsWithPhotosNavigation.find(currentAlbumViewed->id);
    if (cached == albumsWithPhotosNavigation.end() || !FindPhoto(cached->second.album->photos, photo->id)) return;
    // Compares ids, so that it also finds the photo where another record stands for it.
    const auto isDeleted = [&photo](const GalleryPhotoPtr& shown) { return shown->id == photo->id; };
    std::erase_if(cached->second.album->photos, isDeleted);
    // Comes after the removal, because on the cached path it copies the cached list into
    // photosInAlbum and rebuilds the rows from it.
    GetPhotosInAlbum();
    currentAlbumViewed->photos_count = std::max(0, currentAlbumViewed->photos_count - 1);
    txtPhotosInCurrentAlbum->SetText(currentAlbumViewed->CountText());
    // The cached album may be another object than the open one; if they are the same, this second
    // pass finds nothing.
    std::erase_if(currentAlbumViewed->photos, isDeleted);
    shouldPhotosChange = true;
    PopulateAlbumsScroller();
}

// Searches the rows for a picture already downloaded. A match without a picture does not end the
// search, and either side of a row may be empty. Null means that no picture is at hand.
SpritePtr GalleryPopupController::CachedPictureOf(const GalleryPhotosRecycledList& list, int photoId) const {
    for (const PhotosRow& row : list.data) {
        if (row->LeftPhoto && row->LeftPhoto->id == photoId && row->leftPhotoCache) return row->leftPhotoCache;
        if (row->RightPhoto && row->RightPhoto->id == photoId && row->rightPhotoCache) return row->rightPhotoCache;
    }
    return nullptr;
}

void GalleryPopupController::OnPhotoShare() {
    if (!currentPhotoViewed) return;
    const bool inAlbum = AlbumViewShown();
    const SpritePtr picture = CachedPictureOf(inAlbum ? photosInAlbumScroller : photosScroller, currentPhotoViewed->id);
    if (inAlbum) photosDropdownController->Close();
    // Sharing uses only the picture already loaded; while it is still on its way, the tap shares
    // nothing.
    if (!picture || !picture->texture) return;
    // A sprite may cover only part of its texture, so just its own rectangle is read.
    const Bitmap copy = picture->texture->ReadPixels(picture->rect);
    const std::filesystem::path file = Platform::Current().device.TemporaryCacheFolder() / "share.png";
    // The stream is a temporary that closes at the end of this statement, so the file is written
    // out before the share sheet opens it. Each share overwrites the last one.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << EncodePng(copy);
    Log::Info("Shared photo {}", file.string());
    Platform::Current().shareSheet.Share(file);
}

} // namespace velmora
