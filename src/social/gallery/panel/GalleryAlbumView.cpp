// The album view of the gallery panel: opening an album, its photo pages, its cache and the steps between albums.
#include <algorithm>

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "social/gallery/panel/GalleryPopupController.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.3f;

} // namespace

GalleryAlbumPtr GalleryPopupController::GetAlbumById(int albumId) const {
    return FindAlbum(Albums, albumId);
}

// In select mode the tapped album is the target of a move, so it goes to MovePhotoToAlbum, which
// itself turns away a null album. Otherwise the tap starts the slide into the album, unless a top
// menu routine is still running.
void GalleryPopupController::OnSigleAlbumClick(int albumId, bool selectMode) {
    currentAlbumViewed = GetAlbumById(albumId);
    if (selectMode) return MovePhotoToAlbum(currentAlbumViewed);
    if (!currentAlbumViewed || TopMenuCoroutine.IsRunning()) return;
    TopMenuCoroutine = StartRoutine(ShowPhotosInAlbum());
}

void GalleryPopupController::ShowAlbumLabels(const GalleryAlbum& album) {
    txtPhotosInCurrentAlbum->SetText(album.CountText());
    txtAlbumName->SetText(album.name);
}

// Slides the album list out to the left while the photo view comes in from the right, and asks for
// the photos only once the slide is over. The caller must have set currentAlbumViewed, which is
// dereferenced here without a check.
Routine GalleryPopupController::ShowPhotosInAlbum() {
    Node& albums = *albumsScrollerRect->node;
    Node& album = *photosInAlbumScrollerRect->node;
    btnMore->SetActive(false);
    CloseBtnMore();
    arePhotosInAlbum = true;
    btnBackToAlbums->SetActive(true);
    ShowAlbumLabels(*currentAlbumViewed);
    goBtnAlbumNavigation->SetActive(true);
    containerNoThumbs->SetActive(false);

    const float w = albums.Size().x;
    albums.SetAnchoredPosition({0, albums.AnchoredPosition().y});
    album.SetActive(true);
    album.SetAnchoredPosition({w, album.AnchoredPosition().y});
    // Drops the photos and paging of the album opened before, so that this one starts from an
    // empty list.
    ReloadPhotosInAlbum();
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::Delta()) {
        // With w at 1000 and 0.15 s elapsed, t is 0.5: the list stands at -500 and the photo view
        // at 500.
        const float t = std::clamp(elapsed / kSlideSeconds, 0.f, 1.f);
        albums.SetAnchoredPosition({-t * w, albums.AnchoredPosition().y});
        album.SetAnchoredPosition({w * (1 - t), album.AnchoredPosition().y});
        co_await EndOfFrame();
    }
    // The loop ends before t is sure to reach 1, so the end positions are set outright.
    albums.SetAnchoredPosition({w, albums.AnchoredPosition().y});
    albums.SetActive(false);
    album.SetAnchoredPosition({0, album.AnchoredPosition().y});
    GetPhotosInAlbum();
    ShowStepButtons();
}

// A negative index hides both buttons. With three albums, index 0 shows only the forward button,
// index 1 both and index 2 only the back button.
void GalleryPopupController::ShowStepButtons() {
    const int index = IndexOfAlbum(Albums, currentAlbumViewed);
    goBtnBackToAlbum->SetActive(index > 0);
    goBtnForwardToAlbum->SetActive(index >= 0 && index < static_cast<int>(Albums.size()) - 1);
}

// Takes the photos from the cache when the album has an entry there and is not marked as changed;
// otherwise it clears the list and requests a page.
void GalleryPopupController::GetPhotosInAlbum() {
    if (!currentAlbumViewed) return;
    const auto cached = albumsWithPhotosNavigation.find(currentAlbumViewed->id);
    if (cached != albumsWithPhotosNavigation.end() && !currentAlbumViewed->shouldPhotosInAlbumChange) {
        // The album's list goes on from where it stood, not from where the last album's did.
        photosInAlbum = cached->second.album->photos;
        photosInAlbumScroller.currentPage = cached->second.currentPage;
        photosInAlbumScroller.pagesCount = cached->second.pagesCount;
        photosInAlbumScroller.hasMorePhotos = cached->second.hasMorePhotos;
        PopulatePhotosInAlbumScroller(cached->second.album);
        return;
    }
    // The mark stays until an answer with photos arrives, so after a failed load the next visit
    // does not rely on the cache.
    currentAlbumViewed->shouldPhotosInAlbumChange = true;
    ReloadPhotosInAlbum();
    GetPhotosInAlbumRequest();
}

void GalleryPopupController::ReloadPhotosInAlbum() {
    photosInAlbum.clear();
    photosInAlbumScroller.Restart();
    photosInAlbumScroller.hasMorePhotos = false;
}

// Requests the current page of the open album. An album whose id is still in
// albumIdsWithPhotosRequestsMade is skipped, which keeps the same page from being asked for and
// appended twice.
void GalleryPopupController::GetPhotosInAlbumRequest() {
    const GalleryAlbumPtr album = currentAlbumViewed;
    if (!album || album->id == 0 ||
        std::ranges::find(albumIdsWithPhotosRequestsMade, album->id) != albumIdsWithPhotosRequestsMade.end())
        return;
    // Counted from the album's full number of photos, not from those loaded so far.
    photosInAlbumScroller.pagesCount = PagesFor(album->photos_count);
    const PostFields fields{{"albumId", album->id},
                            {"ladyId", lady_id},
                            {"playerId", player_id},
                            {"pageNum", photosInAlbumScroller.currentPage}};
    WebCom::instance->Request(this, "gallery/get/next/photos", fields,
                              [this, album](const Json& answer) { GetPhotosInAlbumPageRequestDone(answer, album); });
    photosAreLoaded = false;
    photosInAlbumScroller.SetLoading(true);
    if (AlbumViewShown()) containerNoThumbs->SetActive(false);
    albumIdsWithPhotosRequestsMade.push_back(album->id);
}

void GalleryPopupController::GetPhotosInAlbumPageRequestDone(const Json& answer, const GalleryAlbumPtr& album) {
    if (answer.IsAbsent()) return;
    photosAreLoaded = true;
    photosInAlbumScroller.SetLoading(false);
    if (const auto made = std::ranges::find(albumIdsWithPhotosRequestsMade, album->id);
        made != albumIdsWithPhotosRequestsMade.end())
        albumIdsWithPhotosRequestsMade.erase(made);
    // The user may have stepped to another album while this was under way. The busy state and the
    // request mark are cleared above in that case too, but the photos must not be added to the
    // other album's list.
    if (album != currentAlbumViewed || !answer.IsObject()) return;
    if (answer.Has("storage_path")) storage_url = answer.TryGetString("storage_path");
    if (answer.Has("has_more")) photosInAlbumScroller.hasMorePhotos = answer.TryGetBool("has_more");
    if (!answer.Has("photos")) return;
    AppendPhotos(photosInAlbum, answer, storage_url);
    album->shouldPhotosInAlbumChange = false;
    album->photos = photosInAlbum;
    // Paging is stored beside the album so that a return to it can continue from the same page.
    albumsWithPhotosNavigation[album->id] = {album, photosInAlbumScroller.currentPage, photosInAlbumScroller.pagesCount,
                                             photosInAlbumScroller.hasMorePhotos};
    if (AlbumViewShown()) PopulatePhotosInAlbumScroller(album);
}

void GalleryPopupController::PopulatePhotosInAlbumScroller(const GalleryAlbumPtr& album) {
    photosInAlbumScroller.data =
        album ? BuildPhotoRows(album->photos, {isMyLady,
                                               {this, &GalleryPopupController::OnSinglePhotoClick},
                                               {this, &GalleryPopupController::TogglePhotoExtendedOptions}})
              : std::vector<PhotosRow>{};
    photosInAlbumScroller.ReloadData();
    if (!AlbumViewShown()) return;
    ManageNoThumbsObjects(photosInAlbumScroller.data.empty(), "gallery_no_photos_in_album", false);
}

// Gives the album albumToShow places from index, or the one at index itself when that place is
// outside the list. With three albums, index 2 and step 1 want place 3 and get Albums[2]; null is
// left for when both are outside.
GalleryAlbumPtr GalleryPopupController::GetAlbumByIndex(int index, int albumToShow) const {
    const int wanted = index + albumToShow;
    if (wanted >= 0 && wanted < static_cast<int>(Albums.size())) return Albums[wanted];
    return index >= 0 && index < static_cast<int>(Albums.size()) ? Albums[index] : nullptr;
}

// The album must not be null; both callers check the range before they ask for the neighbour.
void GalleryPopupController::StepToAlbum(const GalleryAlbumPtr& album) {
    nextAlbumViewed = album;
    currentAlbumViewed = nextAlbumViewed;
    ShowAlbumLabels(*currentAlbumViewed);
    nextAlbumViewed = nullptr;
}

void GalleryPopupController::OnClickNextAlbum() {
    if (isRequestLoading) return;
    const int i = IndexOfAlbum(Albums, currentAlbumViewed);
    const int n = static_cast<int>(Albums.size());
    // Tells whether the album after the coming one exists. With n at 5, i at 2 gives 3 < 4 and
    // keeps the forward button; i at 3 gives 4 < 4 and hides it, as the step lands on the last
    // album.
    const bool afterNextExists = i + 1 < n - 1;
    goBtnForwardToAlbum->SetActive(afterNextExists);
    // Landing on the last loaded album is the moment to fetch the next page of albums, if there is
    // one and none is loading.
    if (!afterNextExists && albumsScroller.hasMoreAlbums && !albumsScroller.IsLoading()) {
        ++albumsScroller.currentPage;
        GetAlbumsRequest();
    }
    if (i < n - 1) {
        StepToAlbum(GetAlbumByIndex(i, 1));
        GetPhotosInAlbum();
    }
    if (i >= 0) goBtnBackToAlbum->SetActive(true);
}

void GalleryPopupController::OnClickPreviousAlbum() {
    if (isRequestLoading) return;
    const int i = IndexOfAlbum(Albums, currentAlbumViewed);
    const int n = static_cast<int>(Albums.size());
    // After the step the index is i - 1, which has an album before it only if i is at least 2.
    goBtnBackToAlbum->SetActive(i >= 2);
    if (i >= 1) {
        StepToAlbum(GetAlbumByIndex(i, -1));
        ReloadPhotosInAlbum();
        GetPhotosInAlbum();
    }
    if (i - 1 < n - 1) goBtnForwardToAlbum->SetActive(true);
}

} // namespace velmora
