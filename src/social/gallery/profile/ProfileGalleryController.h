/*
 * Declares the controller behind the gallery tab. It holds the ids of the lady and the player, the
 * photo and album records read for them, and three recycling lists for the main photos, the albums
 * and the photos of one album. Clicks enter through the `On...Click` methods and server answers
 * through the `...RequestDone` methods. Which list is on screen is read from the scene nodes, and
 * private routines slide between them.
 */
#pragma once

#include <optional>

#include "core/views/DownloadedImageHandler.h"
#include "engine/time/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/Receiver.h"
#include "social/gallery/lists/GalleryPagedList.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// A lady's photos and albums as anyone may see them, with nothing to change: the gallery tab of her profile.
///
/// The profile puts `kTemplate` into its tab and calls `Open(ladyId, playerId)` whenever the tab is chosen, and
/// `ResetCachedPhotos()` first when it has turned to another lady. A `GalleryRequest` names the lady the same way.
class ProfileGalleryController : public PanelController, public Receiver<GalleryRequest> {
public:
    static constexpr const char* kTemplate = "Prefabs/Profile/Gallery";

    void Open(const std::string& ladyId, const std::string& playerId);
    void Receive(const GalleryRequest& request) override;
    void Open() override;
    // The cache is an optional, so no value (nothing kept yet) differs from an empty vector (kept,
    // and she has no photos). Code that tests it must not treat the two alike.
    void ResetCachedPhotos();

    void OnPhotosClick();
    void OnAlbumsClick();
    void OnOpenedPhotoBackClick();
    // Has the shape of a `PhotoClick`, so it can serve as the `onClick` of a `PhotoRowsSetup`.
    void OnSinglePhotoClick(int photoId, const SpritePtr& texture);
    void OnSingleAlbumClick(int albumId, bool selectMode);
    void GetAlbum();
    void GetPhoto();

    void SettingsRequestDone(const Json& answer);
    void AlbumPageRequestDone(const Json& answer);
    // The album travels with the answer, because `currentAlbumViewed` may have changed between the
    // request and its answer.
    void PhotoPageRequestDone(const Json& answer, const GalleryAlbumPtr& album);
    void KeepMainPhotos(const Json& answer);

    std::string lady_id;
    std::string player_id;
    bool isMyLady = true;
    int available_photos = 0;
    int available_albums = 0;
    int total_photos = 0;
    int total_albums = 0;
    // Needed before photos are parsed: `GalleryPhoto::Parse` builds the address once, so a later
    // change here does not reach records already read.
    std::string storage_url;
    std::vector<GalleryPhotoPtr> Photos;
    std::vector<GalleryAlbumPtr> Albums;
    /// Every photo of her main list, kept across openings of the tab until `ResetCachedPhotos`.
    std::optional<std::vector<GalleryPhotoPtr>> CachedAllPhotos;
    // Shared ownership keeps this record alive even if `Albums` is refilled. A newly parsed album
    // of the same id is another object, though, so `IndexOfAlbum` would then give -1 for this one,
    // while `FindAlbum` still matches by id.
    GalleryAlbumPtr currentAlbumViewed;
    GalleryPhotoPtr currentPhotoViewed;

    GalleryPhotosCameraRecycledList photosScroller;
    GalleryAlbumsCameraRecycledList albumsScroller;
    GalleryPhotosCameraRecycledList photosInAlbumScroller;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The node's active state is the only source for these three tests, so there is no flag to
    // keep in step with the scene, but the pieces must be bound before the call.
    bool MainPhotosShown() const { return photosScrollerRect->node->IsActive(); }
    bool AlbumsShown() const { return albumsScrollerRect->node->IsActive(); }
    bool AlbumPhotosShown() const { return photosInAlbumScrollerRect->node->IsActive(); }
    void RequestPhotos();
    void FillPhotos(GalleryPhotosCameraRecycledList& list, const std::vector<GalleryPhotoPtr>& photos, bool fromTop);
    void FillAlbums();
    void ShowEmptyPhotos();
    void ShowEmpty(bool isEmpty, const char* own, const char* others);
    void SetTabColors(bool photos);
    void ResetTabs();
    Routine Slide(Ref<Node> leaving, Ref<Node> coming, float comingFrom, float lineFrom, float lineTo);
    Routine SlideToAlbums();
    Routine SlideToPhotos();
    Routine SlideIntoAlbum();
    Routine SlideBackToAlbums();

    PIECE(RecyclingScroller, photosScrollerRect);
    PIECE(RecyclingScroller, albumsScrollerRect);
    PIECE(RecyclingScroller, photosInAlbumScrollerRect);
    PIECE(CellView, photoCell);
    PIECE(CellView, albumCell);
    PIECE(CellView, albumPhotoCell);
    PIECE(Button, btnPhotos);
    PIECE(Button, btnAlbums);
    PIECE(Label, txtPhotos);
    PIECE(Label, txtPhotosSlots);
    PIECE(Label, txtAlbums);
    PIECE(Label, txtAlbumsSlots);
    PIECE(Node, activeLineRect);
    PIECE(Node, emptyState);
    PIECE(Label, txtEmpty);
    PIECE(Node, headerGallery);
    PIECE(Button, btnBackToAlbums);
    PIECE(BetweenAlpha, photoPreviewAlpha);
    PIECE(DownloadedImageHandler, photoPreviewImgHandler);
    PIECE(Label, photoPreviewName);
    PIECE(Button, btnPhotoPreviewBack);
    PROPERTY(Color, colorActive, (Color::FromBytes(255, 195, 13)));
    PROPERTY(Color, colorInactive, (Color::FromBytes(138, 106, 7)));

    RoutineHandle TopMenuCoroutine;
    Lifetime pages;
    Lifetime preview;
};

} // namespace velmora
