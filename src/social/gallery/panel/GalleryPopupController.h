/*
 * Holds the state behind the gallery panel: the answered data in plain vectors, the scroller lists
 * whose rows are built from them, and the scene pieces that show them. A request comes in through
 * Receive, Open starts the loading, and the methods ending in Done store the answers and refresh
 * the rows. Flags tell an empty gallery from one still loading, while routine handles and tap
 * guards keep slides, menu animations and purchases from overlapping. Changing a vector alone does
 * not change the screen; the matching Populate method has to run afterwards.
 */
#pragma once

#include <map>
#include <optional>

#include "core/net/TapGuard.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/time/Routine.h"
#include "engine/ui/InputField.h"
#include "shell/panels/Receiver.h"
#include "social/gallery/lists/GalleryPagedList.h"
#include "social/gallery/slots/GalleryExtraSlotsView.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

/// What the naming dialog names.
enum class RenameType { Photo = 0, ExistingAlbum = 1, NewAlbum = 2 };

/// An album whose photos have been answered, with where its photo list stood.
struct CachedAlbum {
    GalleryAlbumPtr album;
    // Pages are counted from 1, so a fresh entry stands at the first page with nothing more known
    // to follow.
    int currentPage = 1;
    int pagesCount = 0;
    bool hasMorePhotos = false;
};

/// A lady's photo gallery: all her photos, her albums and the photos of one, and in her own gallery the naming,
/// moving, sharing and deleting of them and the slots that hold them.
class GalleryPopupController : public PanelController, public Receiver<GalleryRequest> {
public:
    static constexpr int MaxAlbumNameLength = 50;
    static constexpr int MaxPhotoNameLength = 20;

    void Receive(const GalleryRequest& request) override;
    void Open() override;

    // Pages and tabs.
    void GetGallerySettings();
    void GetPhotosRequest();
    void GetAlbumsRequest();
    void ReloadPhotos();
    void ReloadAlbums();
    void GetPhotos();
    void GetAlbums();
    void OnPhotosClick();
    void OnAlbumsClick();
    void OnMoreClick();
    void CloseBtnMore();
    void OnBackToCameraClick();

    // The album view.
    void OnSigleAlbumClick(int albumId, bool selectMode);
    GalleryAlbumPtr GetAlbumById(int albumId) const;
    void GetPhotosInAlbum();
    void ReloadPhotosInAlbum();
    void GetPhotosInAlbumRequest();
    void OnClickNextAlbum();
    void OnClickPreviousAlbum();
    GalleryAlbumPtr GetAlbumByIndex(int index, int albumToShow) const;

    // Naming and deleting.
    void OpenAlbumExtendedOption(int albumId, const Ref<Node>& target);
    void OnCreateAlbumClick();
    void OnAlbumCreate();
    void OnAlbumRename();
    void OnAlbumDelete();
    void OnDeleteOnlyAlbum();
    void OnDeleteAlbumWithPhotos();
    void OnNameChanged();
    void OnPhotoRenamePopupDone();
    void OnPhotoRename();

    // Photos.
    void OnSinglePhotoClick(int photoId, const SpritePtr& texture);
    void TogglePhotoExtendedOptions(int photoId, const Ref<Node>& target);
    GalleryPhotoPtr GetPhotoById(int photoId) const;
    GalleryPhotoPtr GetPhotoInAlbumById(int photoId) const;
    void OnPhotoPreviewBackClick();
    void OnPhotoDelete();
    void OnPhotoMove();
    void OnPhotoMoveFromAlbum();
    void OnPhotoMakeCover();
    void OnPhotoShare();

    // Slots.
    void OnAddSlotsClick();
    void OnSlotClick(int slot_id);
    void OnBuySlotClick();
    void OnBuySlotsPopupClose();

    // Answers, which the tutorial and the tests reach.
    void GallerySettingsRequestDone(const Json& answer);
    void GetPhotoPageRequestDone(const Json& answer);
    void GetNextAlbumRequestDone(const Json& answer);
    void GetPhotosInAlbumPageRequestDone(const Json& answer, const GalleryAlbumPtr& album);
    void OnPhotoMoveToAlbumDone(const Json& answer);
    void OnMovePhotoFromAlbumRequestDone(const Json& answer);

    bool AlbumsShown() const;
    bool PhotosShown() const;
    bool AlbumViewShown() const;

    // An empty lady id or player id stands for the player's own gallery, so neither can be used to
    // tell that no request has come.
    std::string lady_id;
    std::string player_id;
    // Asks for the slots popup right after loading. The next settings answer uses it up, because
    // the plans are not known before that.
    bool isSlotsPopupOpened = false;
    PhotoCallback photoSelectedCallback;
    // Set in Open from the two ids above. It governs the menu button, the "used/total" texts and
    // the options handed to the rows, so it must be current before rows are built.
    bool isMyLady = true;
    bool isSelectMode = false;
    // Cleared by the first settings answer that is an object, which loads both lists. After that,
    // GetGallerySettings can be called just to refresh counts and plans.
    bool isFirstSettingsRequest = true;
    // False from the sending of a page request until its answer. The "no photos" notice needs this
    // to be true as well as the rows to be empty; albumsAreLoaded does the same for albums.
    bool photosAreLoaded = false;
    bool albumsAreLoaded = false;
    // Set when the loaded photos no longer match the server's. The next tap on the photos tab
    // clears it and fetches them again from the start.
    bool shouldPhotosChange = false;
    bool arePhotosInAlbum = false;
    bool deleteAlbumWithoutPhotos = true;
    // Follows the finished animation, not the tap: true at the end of ShowMoreHolder, false at the
    // end of HideMoreHolder.
    bool isOptionsPanelOpen = false;
    RenameType renameType = RenameType::NewAlbum;

    // Free slots, not used ones. Below 1, the camera button opens the slots popup instead. It is 0
    // until the settings have been answered.
    int available_photos = 0;
    int available_albums = 0;
    int total_photos = 0;
    int total_albums = 0;
    // The number of photos the server reports, which can be larger than Photos, since that grows
    // page by page.
    int photosCount = 0;
    int albumsCount = 0;
    // Handed to AppendPhotos with each page of photos. Both photo and album answers may replace
    // it.
    std::string storage_url;

    std::vector<GalleryPhotoPtr> Photos;
    std::vector<GalleryAlbumPtr> Albums;
    std::vector<GalleryPhotoPtr> photosInAlbum;
    // Replaced as a whole by a settings answer that brings plans. The popup takes this list or the
    // album one, by the tab that shows.
    std::vector<GallerySlotPlan> PhotosSlotPlan;
    std::vector<GallerySlotPlan> AlbumsSlotPlan;
    GalleryPhotoPtr currentPhotoViewed;
    GalleryAlbumPtr currentAlbumViewed;
    GalleryAlbumPtr nextAlbumViewed;
    std::map<int, CachedAlbum> albumsWithPhotosNavigation;
    std::vector<int> albumIdsWithPhotosRequestsMade;
    // Null while no plan is chosen, in which case the buy button does nothing. Opening the popup
    // drops an earlier choice.
    Ref<GalleryExtraSlotsView> currentSlotSelected;

    // Keeps the rows along with the paging state: current page, page count and whether more is to
    // come. The rows are derived from Photos and are rebuilt, not edited, when a page arrives.
    GalleryPhotosRecycledList photosScroller;
    GalleryAlbumsRecycledList albumsScroller;
    GalleryPhotosRecycledList photosInAlbumScroller;

    // What the tutorial points at.
    PIECE(Button, btnMore);
    PIECE(Node, moreButtonsHolder);
    PIECE(Button, btnTakePicture);
    PIECE(Button, btnCreateAlbum);
    PIECE(PopupController, renamePopup);
    PIECE(InputField, renameInput);
    PIECE(Button, rectAlbumNamePopupConfirmBtn);
    PIECE(Button, rectMoveToAlbumOptionsBtn);
    PIECE(Button, rectTransformPhotos);
    PIECE(Button, rectTransformAlbums);
    PIECE(DropdownMenuController, photosDropdownController);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void WireMenus();
    void InitiateScrollers();
    bool IsOwnGallery() const;
    void StartIntroduction();
    void ReadSlots(const Json& answer);
    void PopulatePhotosScroller();
    void PopulateAlbumsScroller();
    void PopulatePhotosInAlbumScroller(const GalleryAlbumPtr& album);
    void ManageNoThumbsObjects(bool activate, const std::string& keyNoThumbs, bool activateButton);
    void SetTabTextColor(bool activePhotos);
    void SetAlbumRowsSelectMode(bool selectMode);
    // Must run under TopMenuCoroutine, whose running state is what turns away a second slide.
    Routine ShowMainTab(bool showPhotos);
    void MoveTabSelection(Node* tab, float totalTime);
    Routine ShowMoreHolder();
    Routine HideMoreHolder();
    Routine ShowPhotosInAlbum();
    void ShowAlbumLabels(const GalleryAlbum& album);
    void ShowStepButtons();
    void StepToAlbum(const GalleryAlbumPtr& album);

    void OnAlbumCreateRequestDone(const Json& answer);
    void OnAlbumRenameRequestDone(const Json& answer);
    void OnPhotoRenameRequestDone(const Json& answer);
    void DeleteAlbum(bool withPhotos);
    void OnAlbumDeleteDone(const Json& answer, const GalleryAlbumPtr& album);
    void RemoveAlbumFromScroller(const GalleryAlbumPtr& album);
    void RenameTitle();

    GalleryPhotoPtr FindShownPhoto(int photoId) const;
    void OnPhotoPreviewTextureDone(const FrameList& textures);
    void MovePhotoToAlbum(const GalleryAlbumPtr& album);
    void OnPhotoMakeCoverRequestDone(const Json& answer);
    void DeletePhoto();
    void OnPhotoDeleteDone(const Json& answer, const GalleryPhotoPtr& photo);
    SpritePtr CachedPictureOf(const GalleryPhotosRecycledList& list, int photoId) const;

    void OnBuySlotRequestDone(const Json& answer);

    // The active state of this node and of the two list nodes below is what PhotosShown,
    // AlbumsShown and AlbumViewShown report, so switching one on or off also changes how taps and
    // answers are handled.
    PIECE(RecyclingScroller, photosScrollerRect);
    PIECE(RecyclingScroller, albumsScrollerRect);
    PIECE(RecyclingScroller, photosInAlbumScrollerRect);
    PIECE(CellView, photoCell);
    PIECE(CellView, albumCell);
    PIECE(CellView, albumPhotoCell);
    PIECE(Label, txtPhotos);
    PIECE(Label, txtPhotosSlots);
    PIECE(Label, txtAlbums);
    PIECE(Label, txtAlbumsSlots);
    PIECE(CutoutTabSelection, tabSelection);
    // Moved by the slide itself, frame by frame, whereas tabSelection runs its own shorter
    // movement.
    PIECE(Node, activeLineRect);
    PIECE(Node, containerNoThumbs);
    PIECE(Label, txtNoThumbs);
    PIECE(Button, btnNoThumbs);
    PIECE(Node, objTitle);
    PIECE(Button, btnBackToAlbums);
    PIECE(Node, goBtnAlbumNavigation);
    PIECE(Button, goBtnBackToAlbum);
    PIECE(Button, goBtnForwardToAlbum);
    PIECE(Label, txtPhotosInCurrentAlbum);
    PIECE(Label, txtAlbumName);
    // Shown together with the options menu; a tap on it closes the menu.
    PIECE(Button, goHolder);
    PIECE(Button, btnAddMoreSlots);
    PIECE(Label, txtBtnAddMoreSlots);
    PIECE(Node, btnMorePlusRotate);
    PIECE(Node, goImgDots);
    PIECE(BetweenAlpha, OptionsMenuColor);
    PIECES(BetweenPosition, moreHolderBtnPositions);
    // Matched by index with moreHolderBtnPositions. It needs an entry for each of those, in the
    // same order, because the menu routines loop over the positions and use the index for both.
    PIECES(BetweenAlpha, moreHolderBtnAlphas);
    PIECE(Node, goLoading);

    PIECE(Label, renameTitle);
    PIECE(InvalidActionEffect, invalidName);
    PIECE(DropdownMenuController, albumsDropdownController);
    PIECE(Label, txtFooterAlbumName);
    PIECE(Button, btnAlbumRename);
    PIECE(Button, btnAlbumDelete);
    PIECE(PopupController, deleteAlbumPopup);
    PIECE(Button, btnDeleteOnlyAlbum);
    PIECE(Button, btnDeleteAlbumWithPhotos);

    PIECE(BetweenAlpha, photoPreviewAlpha);
    PIECE(DownloadedImageHandler, photoPreviewImageHandler);
    PIECE(Label, photoPreviewName);
    PIECE(Button, btnPhotoPreviewBack);
    PIECE(Label, txtFooterPhotoName);
    PIECE(Button, btnMakeCoverPhoto);
    PIECE(Button, btnMoveOut);
    PIECE(Button, btnPhotoRename);
    PIECE(Button, btnPhotoDelete);
    PIECE(Button, btnPhotoShare);

    PIECE(PopupController, slotsPopup);
    PIECE(Label, txtSlotsTitle);
    // Sets how many plans can be shown at once. Views beyond the number of plans are hidden.
    PIECES(GalleryExtraSlotsView, slotsView);
    PIECE(Button, btnBuySlot);

    // Channels run from 0 to 1; in steps of 255 this is about 155, 102, 161, fully opaque.
    PROPERTY(Color, colorInactive, (Color{0.6078432f, 0.4f, 0.6313726f, 1}));
    PROPERTY(Color, colorActive, (Color{1, 1, 1, 1}));

    /// An operation on an album or a photo is under way.
    TapGuard isRequestLoading;
    // Held by the purchase request, so that a second tap on the buy button cannot send a second
    // purchase while the first is under way.
    TapGuard isBuyingSlots;
    // Shared by the movements between lists. Tab taps check it and are ignored while it runs,
    // since a slide sets the positions of all three lists.
    RoutineHandle TopMenuCoroutine;
    RoutineHandle btnMoreCoroutine;
    // Kept apart from the panel's own lifetime, so that it can be renewed without touching the
    // page requests, which are tied to the panel itself.
    Lifetime preview;
};

} // namespace velmora
