/*
 * Shows a lady's photos and albums for browsing, with a preview of a single photo. Open resets the
 * view and asks for the settings; their answer asks for albums and either reuses the kept photos
 * or requests the first page. Photos is the working list of whatever is on screen, the main list
 * or an open album, while CachedAllPhotos keeps the main list across albums and visits.
 * currentAlbumViewed decides what a photo request asks for and where its answer goes. Slides run
 * one at a time under TopMenuCoroutine.
 */
#include "social/gallery/profile/ProfileGalleryController.h"

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "social/gallery/lists/GalleryAlbumCell.h"
#include "social/gallery/lists/GalleryPhotoCell.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr double kPreviewClearSeconds = 0.5;
constexpr int kPageSize = 5;

void SetX(Node& node, float x) {
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

} // namespace

REGISTER_COMPONENT(ProfileGalleryController);

void ProfileGalleryController::OnCreate() {
    btnPhotos->onClick.Connect(this, &ProfileGalleryController::OnPhotosClick);
    btnAlbums->onClick.Connect(this, &ProfileGalleryController::OnAlbumsClick);
    btnBackToAlbums->onClick.Connect(this, &ProfileGalleryController::OnAlbumsClick);
    btnPhotoPreviewBack->onClick.Connect(this, &ProfileGalleryController::OnOpenedPhotoBackClick);
    // Both photo lists share one handler, because RequestPhotos tells them apart by
    // currentAlbumViewed.
    photosScroller.onScrollerEnd = {this, &ProfileGalleryController::GetPhoto};
    photosInAlbumScroller.onScrollerEnd = {this, &ProfileGalleryController::GetPhoto};
    albumsScroller.onScrollerEnd = {this, &ProfileGalleryController::GetAlbum};
}

void ProfileGalleryController::Open(const std::string& ladyId, const std::string& playerId) {
    lady_id = ladyId;
    player_id = playerId;
    Open();
}

void ProfileGalleryController::Receive(const GalleryRequest& request) {
    // Photos kept for one lady are never shown as another's.
    if (request.lady_id != lady_id) ResetCachedPhotos();
    lady_id = request.lady_id;
    player_id = request.player_id;
}

void ProfileGalleryController::ResetCachedPhotos() {
    if (CachedAllPhotos) CachedAllPhotos->clear();
    // The next lady's first page is asked from the start, not from where the last lady's list had come to.
    photosScroller.currentPage = GalleryPhotosCameraRecycledList{}.currentPage;
    photosScroller.hasMorePhotos = false;
}

void ProfileGalleryController::Open() {
    isMyLady = lady_id.empty() || lady_id == std::to_string(PlayerData.lady_id) || player_id.empty() ||
               player_id == PlayerData.playerId;
    SetActive(true);
    // Renewed before any request of this visit is sent, so that those belong to the new lifetime
    // and not to the one of the last visit.
    pages.Renew();
    photosScroller.Initiate<GalleryPhotosCellView>(&*photosScrollerRect, &*photoCell);
    albumsScroller.Initiate<GalleryAlbumsCellView>(&*albumsScrollerRect, &*albumCell);
    photosInAlbumScroller.Initiate<GalleryPhotosCellView>(&*photosInAlbumScrollerRect, &*albumPhotoCell);
    // Only the albums' paging is put back here. The main list's paging belongs with the photos
    // kept in CachedAllPhotos, and ResetCachedPhotos puts both back together.
    albumsScroller.currentPage = 1;
    albumsScroller.hasMoreAlbums = false;
    Photos.clear();
    Albums.clear();
    // An album left open on another visit would send its id, and its page, with the main list's request.
    currentAlbumViewed = nullptr;
    // Created on the first opening and kept afterwards. The answer handlers and the photos tab
    // dereference it without a check, so it must exist before the settings are requested.
    if (!CachedAllPhotos) CachedAllPhotos.emplace();
    photosScrollerRect->node->SetActive(true);
    albumsScrollerRect->node->SetActive(false);
    photosInAlbumScrollerRect->node->SetActive(false);
    headerGallery->SetActive(true);
    btnBackToAlbums->SetActive(false);
    // A slide still running would go on moving the lists after ResetTabs has put them in place, so
    // it is stopped first.
    TopMenuCoroutine.Stop();
    ResetTabs();
    emptyState->SetActive(false);
    WebCom::instance->Request(pages, "gallery/get/settings", {{"ladyId", lady_id}},
                              [this](const Json& answer) { SettingsRequestDone(answer); });
    PanelController::Open();
}

void ProfileGalleryController::SettingsRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    const bool hasAll = answer.Has("available_photos") && answer.Has("available_albums") &&
                        answer.Has("total_photos") && answer.Has("total_albums");
    if (hasAll) {
        available_photos = answer.TryGetInt("available_photos");
        available_albums = answer.TryGetInt("available_albums");
        total_photos = answer.TryGetInt("total_photos");
        total_albums = answer.TryGetInt("total_albums");
        // The answer gives total and free slots, so the used ones are the difference: 40 in all
        // with 28 free makes 12, shown as "12/40" to the owner and "12" to a visitor.
        const int usedPhotos = total_photos - available_photos;
        const int usedAlbums = total_albums - available_albums;
        photosScroller.pagesCount = usedPhotos / kPageSize;
        albumsScroller.pagesCount = usedAlbums / kPageSize;
        const auto shown = [this](int used, int total) {
            return isMyLady ? std::to_string(used) + "/" + std::to_string(total) : std::to_string(used);
        };
        txtPhotosSlots->SetText(shown(usedPhotos, total_photos));
        txtAlbumsSlots->SetText(shown(usedAlbums, total_albums));
    } else {
        txtPhotosSlots->SetText("");
        txtAlbumsSlots->SetText("");
    }
    GetAlbum();
    // Albums are asked for on each visit, but photos kept from an earlier one are shown without a
    // new request. Later pages join them through the scroller's end.
    if (!CachedAllPhotos->empty()) {
        Photos = *CachedAllPhotos;
        if (MainPhotosShown()) FillPhotos(photosScroller, Photos, false);
        ShowEmptyPhotos();
    } else {
        Photos.clear();
        RequestPhotos();
    }
}

void ProfileGalleryController::GetAlbum() {
    const PostFields fields{{"ladyId", lady_id}, {"playerId", player_id}, {"pageNum", albumsScroller.currentPage}};
    WebCom::instance->Request(pages, "gallery/get/next/albums", fields,
                              [this](const Json& answer) { AlbumPageRequestDone(answer); });
}

void ProfileGalleryController::GetPhoto() {
    RequestPhotos();
}

void ProfileGalleryController::RequestPhotos() {
    // An album with id 0 is treated as no album, and the request then goes out for the main list.
    const bool inAlbum = currentAlbumViewed && currentAlbumViewed->id != 0;
    PostFields fields;
    // This field is what makes the answer an album's page; without it the same route serves all
    // photos.
    if (inAlbum) fields.Add("albumId", currentAlbumViewed->id);
    fields.Add("ladyId", lady_id);
    fields.Add("playerId", player_id);
    fields.Add("pageNum", inAlbum ? photosInAlbumScroller.currentPage : photosScroller.currentPage);
    // The album is captured with the request, since she may have moved on when the answer comes.
    // PhotoPageRequestDone compares it with the album then open.
    const GalleryAlbumPtr album = inAlbum ? currentAlbumViewed : nullptr;
    WebCom::instance->Request(pages, "gallery/get/next/photos", fields,
                              [this, album](const Json& answer) { PhotoPageRequestDone(answer, album); });
}

void ProfileGalleryController::AlbumPageRequestDone(const Json& answer) {
    if (answer.Has("storage_path")) storage_url = answer.TryGetString("storage_path");
    if (answer.Has("hasMore")) albumsScroller.hasMoreAlbums = answer.TryGetBool("hasMore");
    std::ranges::move(ParseAlbums(answer), std::back_inserter(Albums));
    // When another list shows, the albums are only stored; OnAlbumsClick builds the rows if there
    // are none yet.
    if (AlbumsShown()) FillAlbums();
}

void ProfileGalleryController::PhotoPageRequestDone(const Json& answer, const GalleryAlbumPtr& album) {
    if (!answer.IsObject()) return;
    // A page comes to the list that asked for it: a late album page is dropped once another album or the main
    // list shows, and a late page of the main list goes to the main list, never into the album shown.
    if (album && album != currentAlbumViewed) return;
    if (!album && currentAlbumViewed) return KeepMainPhotos(answer);
    if (answer.Has("storage_path")) storage_url = answer.TryGetString("storage_path");
    if (answer.Has("has_more")) {
        // The two photo lists page independently, so the flag must go to the one on screen. By
        // this point the checks above have made sure that the answer belongs to it.
        if (currentAlbumViewed) {
            photosInAlbumScroller.hasMorePhotos = answer.TryGetBool("has_more");
            ++photosInAlbumScroller.pagesCount;
        } else {
            photosScroller.hasMorePhotos = answer.TryGetBool("has_more");
        }
    }
    if (answer.Has("photos")) {
        AppendPhotos(Photos, answer, storage_url);
        if (MainPhotosShown()) {
            // Photos holds the older pages as well as the new one, so only ids not yet kept are
            // added: with 1 to 5 kept and 1 to 10 in Photos, just 6 to 10 go in.
            for (const GalleryPhotoPtr& photo : Photos)
                if (!FindPhoto(*CachedAllPhotos, photo->id)) CachedAllPhotos->push_back(photo);
            FillPhotos(photosScroller, Photos, false);
        } else if (AlbumPhotosShown() && currentAlbumViewed) {
            // Stored on the album too, where OnSinglePhotoClick can find the photos when Photos
            // has gone back to the main list.
            currentAlbumViewed->photos = Photos;
            FillPhotos(photosInAlbumScroller, currentAlbumViewed->photos, true);
        }
    }
    ShowEmptyPhotos();
}

// Takes a main-list page that arrives while an album is open. It goes to the kept list and the
// hidden rows; Photos is left alone because it holds the album's photos at that moment.
void ProfileGalleryController::KeepMainPhotos(const Json& answer) {
    if (answer.Has("storage_path")) storage_url = answer.TryGetString("storage_path");
    if (answer.Has("has_more")) photosScroller.hasMorePhotos = answer.TryGetBool("has_more");
    if (!answer.Has("photos")) return;
    AppendPhotos(*CachedAllPhotos, answer, storage_url);
    FillPhotos(photosScroller, *CachedAllPhotos, false);
}

void ProfileGalleryController::FillPhotos(GalleryPhotosCameraRecycledList& list,
                                          const std::vector<GalleryPhotoPtr>& photos, bool fromTop) {
    // The last, empty callback is where the popup gallery passes its photo options; here a photo
    // can only be opened.
    list.data = BuildPhotoRows(photos, {isMyLady, {this, &ProfileGalleryController::OnSinglePhotoClick}, {}});
    if (fromTop) {
        // Goes straight to the scroller with position 0, so that the album is shown from its top.
        list.scroller->ReloadData(0);
    } else {
        list.ReloadData();
    }
}

void ProfileGalleryController::FillAlbums() {
    albumsScroller.data =
        BuildAlbumRows(Albums, {isMyLady, false, {this, &ProfileGalleryController::OnSingleAlbumClick}, {}});
    albumsScroller.ReloadData();
}

void ProfileGalleryController::ShowEmptyPhotos() {
    ShowEmpty(Photos.empty(), "gallery_no_photos", "gallery_no_photos_other_lady");
}

void ProfileGalleryController::ShowEmpty(bool isEmpty, const char* own, const char* others) {
    emptyState->SetActive(isEmpty);
    txtEmpty->SetText(Translate(isMyLady ? own : others));
}

void ProfileGalleryController::OnPhotosClick() {
    if (photosScroller.data.empty()) FillPhotos(photosScroller, Photos, false);
    // After a visit to an album, Photos still holds that album's pictures. The main list is put
    // back before the emptiness check below and before the next page is appended to it.
    if (!CachedAllPhotos->empty()) Photos = *CachedAllPhotos;
    ShowEmptyPhotos();
    if (TopMenuCoroutine.IsRunning() || MainPhotosShown()) return;
    TopMenuCoroutine = StartRoutine(SlideToPhotos());
}

// Serves the tab and the back button alike. The list being left decides the slide: from the photos
// the albums come in from the right, from an album they return from the left.
void ProfileGalleryController::OnAlbumsClick() {
    if (albumsScroller.data.empty()) FillAlbums();
    ShowEmpty(Albums.empty(), "gallery_no_albums", "gallery_no_albums_other_lady");
    if (TopMenuCoroutine.IsRunning() || AlbumsShown()) return;
    if (MainPhotosShown()) {
        TopMenuCoroutine = StartRoutine(SlideToAlbums());
    } else if (AlbumPhotosShown()) {
        btnBackToAlbums->SetActive(false);
        TopMenuCoroutine = StartRoutine(SlideBackToAlbums());
    }
}

// Moves one list out and another in. comingFrom is 1 for the right and -1 for the left; the line's
// places are fractions of the width. With a width of 400 and comingFrom 1, the leaving list goes
// from 0 to -400 and the coming one from 400 to 0, and a lineTo of 0.5 means 200. The nodes are
// taken by value, so the routine keeps its own references across frames.
Routine ProfileGalleryController::Slide(Ref<Node> leaving, Ref<Node> coming, float comingFrom, float lineFrom,
                                        float lineTo) {
    const float w = leaving->Size().x;
    const float leavingTo = comingFrom > 0 ? -w : w;
    leaving->SetActive(true);
    coming->SetActive(true);
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / kSlideSeconds, 0.f, 1.f);
        SetX(*leaving, leavingTo * t);
        SetX(*coming, comingFrom * w * (1 - t));
        // Equal ends mean that the tab does not change, as when entering or leaving an album, and
        // the line stays where it is.
        if (lineFrom != lineTo) SetX(*activeLineRect, (lineFrom + (lineTo - lineFrom) * t) * w);
        // Tested after the positions are set, so both lists stand exactly at their ends before the
        // routine stops.
        if (t >= 1) break;
        co_await NextFrame();
    }
    // Hidden only now, as it had to stay visible while sliding out.
    leaving->SetActive(false);
}

Routine ProfileGalleryController::SlideToAlbums() {
    co_await Slide(photosScrollerRect->node, albumsScrollerRect->node, 1, 0, 0.5f);
    SetTabColors(false);
}

Routine ProfileGalleryController::SlideToPhotos() {
    co_await Slide(albumsScrollerRect->node, photosScrollerRect->node, -1, 0.5f, 0);
    SetTabColors(true);
}

Routine ProfileGalleryController::SlideIntoAlbum() {
    co_await Slide(albumsScrollerRect->node, photosInAlbumScrollerRect->node, 1, 0, 0);
    // The back button appears once the album has settled, so it cannot be tapped during the slide
    // in.
    btnBackToAlbums->SetActive(true);
}

Routine ProfileGalleryController::SlideBackToAlbums() {
    co_await Slide(photosInAlbumScrollerRect->node, albumsScrollerRect->node, -1, 0, 0);
    // Until the slide ends the album still counts as open and takes its pages. Afterwards a late
    // page no longer matches and is dropped.
    currentAlbumViewed = nullptr;
    headerGallery->SetActive(true);
    ShowEmpty(Albums.empty(), "gallery_no_albums", "gallery_no_albums_other_lady");
}

void ProfileGalleryController::SetTabColors(bool photos) {
    for (Label* label : {&*txtPhotos, &*txtPhotosSlots}) label->SetColor(photos ? colorActive : colorInactive);
    for (Label* label : {&*txtAlbums, &*txtAlbumsSlots}) label->SetColor(photos ? colorInactive : colorActive);
}

void ProfileGalleryController::OnSingleAlbumClick(int albumId, bool) {
    // A tap during a slide is ignored, because changing the current album then would clash with
    // the end of SlideBackToAlbums, which clears it.
    if (TopMenuCoroutine.IsRunning()) return;
    currentAlbumViewed = FindAlbum(Albums, albumId);
    headerGallery->SetActive(false);
    // The paging goes back to the first page before RequestPhotos reads it, and the old rows are
    // emptied so that the last album's photos do not slide in with the new one.
    photosInAlbumScroller.currentPage = 1;
    photosInAlbumScroller.hasMorePhotos = false;
    photosInAlbumScroller.data.clear();
    photosInAlbumScroller.scroller->ReloadData(0);
    // Loses nothing of the main list, whose photos are also in CachedAllPhotos.
    Photos.clear();
    emptyState->SetActive(false);
    RequestPhotos();
    TopMenuCoroutine = StartRoutine(SlideIntoAlbum());
}

void ProfileGalleryController::OnSinglePhotoClick(int photoId, const SpritePtr&) {
    // The photos on screen are searched first, then those stored on the albums, and the first
    // match stays.
    currentPhotoViewed = FindPhoto(Photos, photoId);
    for (const GalleryAlbumPtr& album : Albums) {
        if (!currentPhotoViewed) currentPhotoViewed = FindPhoto(album->photos, photoId);
    }
    headerGallery->SetActive(false);
    btnBackToAlbums->SetActive(false);
    if (!currentPhotoViewed) return;
    // Gives this photo's picture request a lifetime of its own, apart from the page requests,
    // which go on loading.
    preview.Renew();
    // A picture lost on the way still opens the preview, whose back brings the tabs that it has hidden.
    WebCom::instance->TextureRequest(preview, currentPhotoViewed->photo_url,
                                     [this](const FrameList& frames) {
                                         photoPreviewAlpha->node->SetActive(true);
                                         photoPreviewAlpha->PlayForward();
                                         photoPreviewImgHandler->PopulateSprites(frames);
                                     },
                                     {.blankOnTimeout = true});
    // Set at once, without waiting for the picture.
    photoPreviewName->SetText(currentPhotoViewed->name);
}

void ProfileGalleryController::OnOpenedPhotoBackClick() {
    preview.Renew();
    photoPreviewAlpha->PlayReverse();
    // What comes back depends on where the photo was opened: the tab header over the main list,
    // the back button inside an album.
    if (MainPhotosShown()) headerGallery->SetActive(true);
    if (AlbumPhotosShown()) btnBackToAlbums->SetActive(true);
    // The picture is kept for half a second while the fade plays backwards; cleared at once, it
    // would vanish before the fade could be seen.
    After(kPreviewClearSeconds, [this] {
        photoPreviewImgHandler->ClearImages();
        photoPreviewAlpha->node->SetActive(false);
    });
}

// Puts the preview and tabs back without animation. The slide is stopped before the tabs are
// reset, so that it cannot leave the lists halfway.
void ProfileGalleryController::OnDisable() {
    preview.Renew();
    photoPreviewAlpha->ResetToBeginning();
    photoPreviewAlpha->node->SetActive(false);
    photoPreviewImgHandler->ClearImages();
    btnBackToAlbums->SetActive(false);
    TopMenuCoroutine.Stop();
    ResetTabs();
}

// Restores the positions from which SlideToAlbums starts: photos at 0, albums one width to the
// right, the line under the photos tab. It does not choose which list is active; Open does that.
void ProfileGalleryController::ResetTabs() {
    SetX(*photosScrollerRect->node, 0);
    SetX(*albumsScrollerRect->node, photosScrollerRect->node->Size().x);
    SetX(*activeLineRect, 0);
    SetTabColors(true);
}

void ProfileGalleryController::OnDestroy() {
    photoPreviewImgHandler->ClearImages();
}

} // namespace velmora
