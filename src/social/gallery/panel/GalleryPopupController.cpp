/*
 * Runs a gallery panel with three lists: photos, albums, and the photos of one album. Receive
 * stores whose gallery to show, Open resets the panel and asks for the settings, and the first
 * settings answer starts the first page of photos and of albums. Page answers append to Photos or
 * Albums, from which the rows are rebuilt for the scrollers. The list nodes' active flags double
 * as the panel's state, read through PhotosShown, AlbumsShown and AlbumViewShown. One routine
 * handle covers tab slides and another the options menu, so that taps do not start overlapping
 * animations.
 */
#include "social/gallery/panel/GalleryPopupController.h"

#include <cmath>

#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "shell/GUIManager.h"
#include "social/gallery/lists/GalleryAlbumCell.h"
#include "social/gallery/lists/GalleryPhotoCell.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kMarkerSeconds = 0.1f;
// Seconds between one menu button starting its animation and the next, both when the menu opens
// and when it closes.
constexpr double kMenuButtonGap = 0.06;

} // namespace

REGISTER_COMPONENT(GalleryPopupController);

// Only stores the request. Open and the requests it starts read these fields, so they have to be
// set before the panel opens.
void GalleryPopupController::Receive(const GalleryRequest& request) {
    lady_id = request.lady_id;
    player_id = request.player_id;
    isSlotsPopupOpened = request.isSlotsPopupOpened;
    photoSelectedCallback = request.photoSelectedCallback;
}

void GalleryPopupController::OnCreate() {
    rectTransformPhotos->onClick.Connect(this, &GalleryPopupController::OnPhotosClick);
    rectTransformAlbums->onClick.Connect(this, &GalleryPopupController::OnAlbumsClick);
    btnMore->onClick.Connect(this, &GalleryPopupController::OnMoreClick);
    goHolder->onClick.Connect(this, &GalleryPopupController::CloseBtnMore);
    btnTakePicture->onClick.Connect(this, &GalleryPopupController::OnBackToCameraClick);
    btnNoThumbs->onClick.Connect(this, &GalleryPopupController::OnBackToCameraClick);
    btnCreateAlbum->onClick.Connect(this, &GalleryPopupController::OnCreateAlbumClick);
    // The menu is closed first, so it does not stay open behind the slots popup.
    btnAddMoreSlots->onClick.Connect(this, [this] {
        CloseBtnMore();
        OnAddSlotsClick();
    });
    btnBackToAlbums->onClick.Connect(this, &GalleryPopupController::OnAlbumsClick);
    goBtnForwardToAlbum->onClick.Connect(this, &GalleryPopupController::OnClickNextAlbum);
    goBtnBackToAlbum->onClick.Connect(this, &GalleryPopupController::OnClickPreviousAlbum);
    WireMenus();
}

void GalleryPopupController::OnDestroy() {
    for (const PhotosRow& row : photosScroller.data) row->ClearCachedTextures();
    for (const PhotosRow& row : photosInAlbumScroller.data) row->ClearCachedTextures();
    photoPreviewImageHandler->ClearImages();
}

void GalleryPopupController::Open() {
    // Decided before anything else, because the introduction, the slot texts, the row options and
    // the menu button all depend on it.
    isMyLady = IsOwnGallery();
    StartIntroduction();
    // Stays hidden until the settings answer arrives, which shows it again in her own gallery
    // only.
    btnMore->SetActive(false);
    containerNoThumbs->SetActive(false);
    Photos.clear();
    Albums.clear();
    photosInAlbum.clear();
    InitiateScrollers();
    GetGallerySettings();
}

// An empty lady id, an empty player id or a lady id equal to the player's own each count as her
// own gallery. Only when none of these holds does the player id decide. For example, with
// PlayerData.lady_id 7, a request for lady "7" is her own whatever player id comes with it.
bool GalleryPopupController::IsOwnGallery() const {
    if (lady_id.empty() || lady_id == std::to_string(PlayerData.lady_id) || player_id.empty()) return true;
    return player_id == PlayerData.playerId;
}

// Only in her own gallery, where there are photos to take and albums to make.
void GalleryPopupController::StartIntroduction() {
    if (!isMyLady || !TutorialData.IsUnlocked("Gallery") || TutorialData.isGalleryFirstVisited) return;
    if (Ports::tutorial->Exists()) return;
    Ports::tutorial->Start(TutorialMainStep::GalleryFirstVisit);
}

void GalleryPopupController::InitiateScrollers() {
    node->SetActive(true);
    photosScroller.Initiate<GalleryPhotosRowCellView>(&*photosScrollerRect, &*photoCell);
    albumsScroller.Initiate<GalleryAlbumsRowCellView>(&*albumsScrollerRect, &*albumCell);
    photosInAlbumScroller.Initiate<GalleryPhotosRowCellView>(&*photosInAlbumScrollerRect, &*albumPhotoCell);
    // Reaching the end of a list asks for that list's next page, so each scroller is tied to the
    // request that feeds it.
    photosScroller.onScrollerEnd = {this, &GalleryPopupController::GetPhotosRequest};
    albumsScroller.onScrollerEnd = {this, &GalleryPopupController::GetAlbumsRequest};
    photosInAlbumScroller.onScrollerEnd = {this, &GalleryPopupController::GetPhotosInAlbumRequest};
    photosScrollerRect->node->SetActive(true);
    albumsScrollerRect->node->SetActive(false);
    photosInAlbumScrollerRect->node->SetActive(false);
    SetTabTextColor(true);
    // A time of 0 puts the marker on the photos tab at once, where a tap on a tab moves it over
    // kMarkerSeconds.
    MoveTabSelection(rectTransformPhotos->node, 0);
    // The qualified call runs the base class's opening. A plain Open() would come back to this
    // class's override and recurse without end.
    PanelController::Open();
}

// Reads the scene, not a separate flag. While a slide between the two tabs runs, both nodes are
// active, so PhotosShown and AlbumsShown are then true together.
bool GalleryPopupController::PhotosShown() const {
    return photosScrollerRect->node->IsActive();
}

bool GalleryPopupController::AlbumsShown() const {
    return albumsScrollerRect->node->IsActive();
}

bool GalleryPopupController::AlbumViewShown() const {
    return photosInAlbumScrollerRect->node->IsActive();
}

void GalleryPopupController::GetGallerySettings() {
    WebCom::instance->Request(this, "gallery/get/settings", {{"ladyId", lady_id}},
                              &GalleryPopupController::GallerySettingsRequestDone);
}

void GalleryPopupController::GallerySettingsRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    ReadSlots(answer);
    if (answer.Has("slotPlanPictures")) PhotosSlotPlan = GallerySlotPlan::ParseAll(answer["slotPlanPictures"]);
    if (answer.Has("slotPlanAlbums")) AlbumsSlotPlan = GallerySlotPlan::ParseAll(answer["slotPlanAlbums"]);
    // Only the first settings answer loads the lists. Later ones, such as the one asked for after
    // a slot purchase, refresh the counts and plans and leave the loaded pages and the scroll
    // alone.
    if (std::exchange(isFirstSettingsRequest, false)) {
        ReloadPhotos();
        GetPhotosRequest();
        ReloadAlbums();
        GetAlbumsRequest();
    }
    // Has to follow the parsing of the plans above, since the popup is filled from them. The
    // exchange makes the request's wish good for one answer, so a later refresh does not open the
    // popup again.
    if (std::exchange(isSlotsPopupOpened, false)) OnAddSlotsClick();
    btnMore->SetActive(isMyLady);
    Ports::tutorialHooks.onLoadingOnSceneFinished();
}

void GalleryPopupController::ReadSlots(const Json& answer) {
    // The four slot numbers count as one set: if one is absent, both texts are blanked and the
    // stored numbers stay as they were.
    const bool hasAll = answer.Has("available_photos") && answer.Has("available_albums") &&
                        answer.Has("total_photos") && answer.Has("total_albums");
    if (!hasAll) {
        txtPhotosSlots->SetText("");
        txtAlbumsSlots->SetText("");
        return;
    }
    available_photos = answer.TryGetInt("available_photos");
    available_albums = answer.TryGetInt("available_albums");
    total_photos = answer.TryGetInt("total_photos");
    total_albums = answer.TryGetInt("total_albums");
    photosCount = answer.TryGetInt("photos_count");
    albumsCount = answer.TryGetInt("albums_count");
    photosScroller.pagesCount = PagesFor(photosCount);
    albumsScroller.pagesCount = PagesFor(albumsCount);
    // Her own gallery shows the use against the limit, another's only the count: 12 photos in 40
    // slots read "12/40" for the owner and "12" for a visitor.
    const auto shown = [this](int count, int total) {
        return isMyLady ? std::to_string(count) + "/" + std::to_string(total) : std::to_string(count);
    };
    txtPhotosSlots->SetText(shown(photosCount, total_photos));
    txtAlbumsSlots->SetText(shown(albumsCount, total_albums));
}

// Empties the model and restarts the list but asks for nothing. A caller that wants photos back
// must follow it with GetPhotosRequest, as GetPhotos does.
void GalleryPopupController::ReloadPhotos() {
    Photos.clear();
    photosScroller.Restart();
}

void GalleryPopupController::ReloadAlbums() {
    Albums.clear();
    albumsScroller.Restart();
}

void GalleryPopupController::GetPhotos() {
    ReloadPhotos();
    GetPhotosRequest();
}

void GalleryPopupController::GetAlbums() {
    ReloadAlbums();
    GetAlbumsRequest();
}

void GalleryPopupController::GetPhotosRequest() {
    const PostFields fields{{"ladyId", lady_id}, {"playerId", player_id}, {"pageNum", photosScroller.currentPage}};
    WebCom::instance->Request(this, "gallery/get/next/photos", fields,
                              &GalleryPopupController::GetPhotoPageRequestDone);
    // While a page is on its way the list may be empty without the gallery being so. This flag
    // keeps the "no photos" notice away until an answer has come.
    photosAreLoaded = false;
    photosScroller.SetLoading(true);
    if (PhotosShown()) containerNoThumbs->SetActive(false);
}

void GalleryPopupController::GetAlbumsRequest() {
    // A call made while a page is still loading is dropped, so the same page is not asked for
    // twice and its albums appended twice.
    if (albumsScroller.IsLoading()) return;
    const PostFields fields{{"ladyId", lady_id}, {"playerId", player_id}, {"pageNum", albumsScroller.currentPage}};
    WebCom::instance->Request(this, "gallery/get/next/albums", fields,
                              &GalleryPopupController::GetNextAlbumRequestDone);
    albumsAreLoaded = false;
    albumsScroller.SetLoading(true);
    if (AlbumsShown()) containerNoThumbs->SetActive(false);
}

void GalleryPopupController::GetPhotoPageRequestDone(const Json& answer) {
    if (answer.IsAbsent()) return;
    photosScroller.SetLoading(false);
    photosAreLoaded = true;
    if (!answer.IsObject()) return;
    // Stored before the photos are read, because AppendPhotos is given this path together with the
    // answer. An answer without it leaves the earlier path in use.
    if (answer.Has("storage_path")) storage_url = answer.TryGetString("storage_path");
    if (answer.Has("has_more")) photosScroller.hasMorePhotos = answer.TryGetBool("has_more");
    if (!answer.Has("photos")) return;
    AppendPhotos(Photos, answer, storage_url);
    PopulatePhotosScroller();
}

// Rebuilds the rows from the whole of Photos, not just from the newest page.
void GalleryPopupController::PopulatePhotosScroller() {
    photosScroller.data = BuildPhotoRows(Photos, {isMyLady,
                                                  {this, &GalleryPopupController::OnSinglePhotoClick},
                                                  {this, &GalleryPopupController::TogglePhotoExtendedOptions}});
    photosScroller.ReloadData();
    // The notice is shared by the tabs, so a photo page that arrives while another list shows must
    // not change it.
    if (!PhotosShown()) return;
    ManageNoThumbsObjects(photosScroller.data.empty() && photosAreLoaded, "gallery_no_photos", true);
}

void GalleryPopupController::GetNextAlbumRequestDone(const Json& answer) {
    if (answer.IsAbsent()) return;
    albumsAreLoaded = true;
    albumsScroller.SetLoading(false);
    if (answer.Has("storage_path")) storage_url = answer.TryGetString("storage_path");
    // The albums answer spells this key "hasMore", while the photos answer uses "has_more". The
    // two are not interchangeable.
    if (answer.Has("hasMore")) albumsScroller.hasMoreAlbums = answer.TryGetBool("hasMore");
    if (answer["albums"].IsList()) std::ranges::move(ParseAlbums(answer), std::back_inserter(Albums));
    PopulateAlbumsScroller();
    // The page that a step to the last album asked for lets her step on.
    if (AlbumViewShown() && !TopMenuCoroutine.IsRunning()) ShowStepButtons();
}

void GalleryPopupController::PopulateAlbumsScroller() {
    albumsScroller.data = BuildAlbumRows(Albums, {isMyLady,
                                                  isSelectMode,
                                                  {this, &GalleryPopupController::OnSigleAlbumClick},
                                                  {this, &GalleryPopupController::OpenAlbumExtendedOption}});
    albumsScroller.ReloadData();
    if (!AlbumsShown()) return;
    ManageNoThumbsObjects(albumsScroller.data.empty() && albumsAreLoaded, "gallery_no_albums", false);
}

// Changes the rows already built, without building them anew. It leaves isSelectMode alone, so the
// caller has to set that too; otherwise the next album page would rebuild the rows in the old
// mode.
void GalleryPopupController::SetAlbumRowsSelectMode(bool selectMode) {
    for (const AlbumsRow& row : albumsScroller.data) row->selectMode = selectMode;
    albumsScroller.ReloadData();
}

void GalleryPopupController::ManageNoThumbsObjects(bool activate, const std::string& keyNoThumbs, bool activateButton) {
    containerNoThumbs->SetActive(activate);
    txtNoThumbs->SetText(Translate(keyNoThumbs));
    // The caller says whether the button suits the tab, and ownership has the last word: a visitor
    // is not offered the camera.
    btnNoThumbs->SetActive(activateButton && isMyLady);
}

void GalleryPopupController::OnPhotosClick() {
    if (isRequestLoading) return;
    // Photos marked as changed are fetched again once, on the next visit to the tab. GetPhotos
    // also clears photosAreLoaded, so isEmpty below is false and no notice flashes up during the
    // reload.
    if (std::exchange(shouldPhotosChange, false)) GetPhotos();
    const bool isEmpty = photosAreLoaded && photosScroller.data.empty();
    ManageNoThumbsObjects(isEmpty, "gallery_no_photos", isEmpty);
    if (TopMenuCoroutine.IsRunning() || PhotosShown()) return;
    MoveTabSelection(rectTransformPhotos->node, kMarkerSeconds);
    TopMenuCoroutine = StartRoutine(ShowMainTab(true));
}

void GalleryPopupController::OnAlbumsClick() {
    if (isRequestLoading) return;
    // Albums are fetched here only if no answer has come yet. An empty list that has been answered
    // is truly empty and is not asked for again.
    if (albumsScroller.data.empty() && !albumsAreLoaded) {
        isSelectMode = false;
        GetAlbums();
    } else if (isSelectMode) {
        SetAlbumRowsSelectMode(false);
        isSelectMode = false;
    }
    ManageNoThumbsObjects(albumsAreLoaded && albumsScroller.data.empty(), "gallery_no_albums", false);
    if (TopMenuCoroutine.IsRunning() || AlbumsShown()) return;
    // From an album's photos the marker already stands on the albums tab, so it moves only when
    // the photos tab is being left.
    if (PhotosShown()) MoveTabSelection(rectTransformAlbums->node, kMarkerSeconds);
    TopMenuCoroutine = StartRoutine(ShowMainTab(false));
}

// Slides between the tabs, or out of an open album to either of them. Photos rest at x 0 or one
// width to the left, albums one width to the right of the photos, and the album view at one width.
// It runs over many frames, so callers start it only when TopMenuCoroutine is idle.
Routine GalleryPopupController::ShowMainTab(bool showPhotos) {
    Node& photos = *photosScrollerRect->node;
    Node& albums = *albumsScrollerRect->node;
    Node& album = *photosInAlbumScrollerRect->node;
    const bool fromAlbum = album.IsActive();
    btnMore->SetActive(isMyLady);
    // The colours stay with the tab being left until the slide has ended, when they are switched.
    SetTabTextColor(!showPhotos);
    // Only the two lists taking part are active: photos stay out when an open album returns to the
    // albums, and albums stay out when it goes straight to the photos.
    photos.SetActive(showPhotos || !fromAlbum);
    albums.SetActive(!(showPhotos && fromAlbum));
    btnBackToAlbums->SetActive(false);
    goBtnAlbumNavigation->SetActive(false);
    objTitle->SetActive(true);

    const float w = photos.Size().x;
    const float y = photos.AnchoredPosition().y;
    // With a width of 600, going to the photos moves them from -600 to 0 and the albums from 0 to
    // 600; halfway they stand at -300 and 300. The line runs from 300 to 0, half the width for one
    // tab.
    const float start = showPhotos ? -w : 0;
    const float end = showPhotos ? 0 : -w;
    const float lineStart = showPhotos ? w / 2 : 0;
    const float lineEnd = showPhotos ? 0 : w / 2;
    const float albumStart = album.AnchoredPosition().x;
    const bool albumReturns = fromAlbum && !showPhotos;
    const float lineY = activeLineRect->AnchoredPosition().y;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / kSlideSeconds, 0.f, 1.f);
        photos.SetAnchoredPosition({albumReturns ? end : start + t * (end - start), y});
        activeLineRect->SetAnchoredPosition({albumReturns ? lineEnd : lineStart + t * (lineEnd - lineStart), lineY});
        album.SetAnchoredPosition({albumStart + t * (w - albumStart), album.AnchoredPosition().y});
        // Coming back from an album, the albums enter from the left, from -w to 0, while the album
        // leaves to the right. Otherwise they stay one width to the right of the moving photos.
        const float albumsX = albumReturns ? -w + t * w : start + w + t * (end - start);
        albums.SetAnchoredPosition({albumsX, albums.AnchoredPosition().y});
        // Checked after the positions are set, so the last pass draws t = 1 even when a long frame
        // overshoots, say 0.32 against 0.3 seconds.
        if (elapsed >= kSlideSeconds) break;
        co_await EndOfFrame();
    }
    photos.SetAnchoredPosition({end, y});
    albums.SetAnchoredPosition({end + w, albums.AnchoredPosition().y});
    album.SetAnchoredPosition({w, album.AnchoredPosition().y});
    SetTabTextColor(showPhotos);
    photos.SetActive(showPhotos);
    albums.SetActive(!showPhotos);
    album.SetActive(false);
    // The album is let go only once its view is hidden, so code that runs during the slide still
    // finds the album on screen.
    arePhotosInAlbum = false;
    currentAlbumViewed = nullptr;
}

void GalleryPopupController::MoveTabSelection(Node* tab, float totalTime) {
    tabSelection->MoveTabSelection(tab, totalTime);
}

void GalleryPopupController::SetTabTextColor(bool activePhotos) {
    for (Label* label : {&*txtPhotos, &*txtPhotosSlots}) label->SetColor(activePhotos ? colorActive : colorInactive);
    for (Label* label : {&*txtAlbums, &*txtAlbumsSlots}) label->SetColor(activePhotos ? colorInactive : colorActive);
}

void GalleryPopupController::OnMoreClick() {
    // This flag changes only when an animation has finished. A tap while the menu is still opening
    // therefore takes the opening branch again, where the running routine keeps a second one from
    // starting.
    if (isOptionsPanelOpen) {
        goHolder->SetActive(false);
        if (!btnMoreCoroutine.IsRunning()) btnMoreCoroutine = StartRoutine(HideMoreHolder());
        return;
    }
    goHolder->SetActive(true);
    // The albums list gets "create album" and album slots. The photos list and an open album both
    // get the camera and photo slots.
    const bool albums = AlbumsShown();
    btnTakePicture->SetActive(!albums);
    btnCreateAlbum->SetActive(albums);
    txtBtnAddMoreSlots->SetText(Translate(albums ? "gallery_btn_buy_album_slots" : "gallery_btn_buy_photo_slots"));
    if (!btnMoreCoroutine.IsRunning()) btnMoreCoroutine = StartRoutine(ShowMoreHolder());
}

Routine GalleryPopupController::ShowMoreHolder() {
    btnMorePlusRotate->SetActive(true);
    goImgDots->SetActive(false);
    moreButtonsHolder->SetActive(true);
    OptionsMenuColor->PlayForward();
    // All tweens go back to their start before the first one plays, so buttons waiting for their
    // turn do not show in their final place.
    for (BetweenBase* tween : moreHolderBtnPositions) tween->ResetToBeginning();
    for (BetweenBase* tween : moreHolderBtnAlphas) tween->ResetToBeginning();
    for (size_t index = 0; index < moreHolderBtnPositions.size(); ++index) {
        // Hidden buttons are skipped without a pause. With three active ones, they start at 0,
        // 0.06 and 0.12 seconds, and the menu counts as open at about 0.18. Positions and alphas
        // share an index, so both collections must be in the same order.
        if (!moreHolderBtnPositions[index]->node->IsActive()) continue;
        moreHolderBtnPositions[index]->PlayForward();
        moreHolderBtnAlphas[index]->PlayForward();
        co_await Seconds(kMenuButtonGap);
    }
    isOptionsPanelOpen = true;
}

Routine GalleryPopupController::HideMoreHolder() {
    btnMorePlusRotate->SetActive(false);
    goImgDots->SetActive(true);
    OptionsMenuColor->PlayReverse();
    // Closing can cut off an opening halfway, so the tweens are first put at their end, from which
    // the reverse starts evenly.
    for (BetweenBase* tween : moreHolderBtnPositions) tween->ResetToEnd();
    for (BetweenBase* tween : moreHolderBtnAlphas) tween->ResetToEnd();
    // Counts down over an unsigned index: a size of 3 visits 2, 1, 0, and a size of 0 visits
    // nothing, because the test comes before the decrement takes effect.
    for (size_t index = moreHolderBtnPositions.size(); index-- > 0;) {
        if (!moreHolderBtnPositions[index]->node->IsActive()) continue;
        moreHolderBtnPositions[index]->PlayReverse();
        moreHolderBtnAlphas[index]->PlayReverse();
        co_await Seconds(kMenuButtonGap);
    }
    moreButtonsHolder->SetActive(false);
    isOptionsPanelOpen = false;
}

void GalleryPopupController::CloseBtnMore() {
    // Makes the call harmless when the menu is not up, so handlers that can also be reached from
    // outside the menu may call it freely.
    if (!moreButtonsHolder->IsActive()) return;
    goHolder->SetActive(false);
    // A choice made while the menu still opens closes it as well.
    btnMoreCoroutine.Stop();
    btnMoreCoroutine = StartRoutine(HideMoreHolder());
}

void GalleryPopupController::OnBackToCameraClick() {
    CloseBtnMore();
    // Without a free photo slot she is offered more slots in place of the camera, and the gallery
    // stays open beneath the popup.
    if (available_photos < 1) return OnAddSlotsClick();
    Close();
    GUIManager::instance->OpenCamera();
}

} // namespace velmora
