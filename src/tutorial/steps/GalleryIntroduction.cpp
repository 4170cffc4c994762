// The gallery's introduction on her first visit: she takes a photo, makes an album if she has none, and moves the photo
// into it.
#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "home/screen/HomeEntries.h"
#include "home/screen/ProfileController.h"
#include "social/gallery/camera/CameraPopupController.h"
#include "social/gallery/panel/GalleryPopupController.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {
namespace {

// The initialiser does the work: it registers the script under its step while the program loads,
// before any tutorial asks for it.
const bool added = TutorialScripts::Add(TutorialMainStep::GalleryFirstVisit,
                                        {"Gallery_FirstVisit_200090", [](Tutorial& t) { return t.IntroToGallery(); }});

/// An opening without margins.
constexpr Insets kControlAlone{};

// The scroller is tested first because the list may not have one yet. The whole tree counts, so a
// list inside a hidden tab is not shown even if its own node is active.
bool IsListShown(const RecycledListBase& list) {
    return list.scroller && list.scroller->node->IsActiveInTree();
}

} // namespace

// Leads her one tap at a time: open a single control, point the hand at it, then wait for the
// result of the tap. She may close the gallery at almost any wait, which empties `gallery`, so the
// conditions also end on an empty reference and a check follows before the next use. Dropping such
// a check would dereference a panel that is gone.
Routine Tutorial::IntroToGallery() {
    InstallSceneLoadingHook();
    // This routine only raises the flag and waits for it to drop; it is lowered elsewhere.
    isWaitingForSceneLoading = true;
    co_await Until([this] { return !isWaitingForSceneLoading; });
    Ref<GalleryPopupController> gallery;
    // The condition stores what it finds, so `gallery` is already set when the wait ends. It must
    // be captured by reference for that.
    co_await Until([&gallery] { return (gallery = FindAnywhere<GalleryPopupController>()) != nullptr; });
    BlockEverything();

    // Photos that she took elsewhere, with the home screen's camera, spare her the camera here but not the album.
    if (gallery->photosCount == 0) {
        // The gallery can exist before its button is visible, and the hand needs a visible target.
        co_await Until([gallery] { return !gallery || IsShown(gallery->btnMore->node); });
        if (!gallery) co_return;
        ShowBigTooltip(Translate("tutorial_gallery_lets_take_photo"), {0, 1450});
        BlockAroundTarget(gallery->btnMore->node);
        ShowHand(gallery->btnMore->node, HandType::LeftHand);
        co_await Until([gallery] { return !gallery || IsShown(gallery->moreButtonsHolder); });
        if (!gallery) co_return;

        BlockAroundTarget(gallery->btnTakePicture->node);
        ShowHand(gallery->btnTakePicture->node, HandType::LeftHand);
        Ref<CameraPopupController> camera;
        co_await Until([&camera] { return (camera = FindAnywhere<CameraPopupController>()) != nullptr; });

        HideAll();
        ShowBigTooltip(Translate("tutorial_gallery_rearrange_take_photo"), {0, 1480});
        // A margin widens the opening, so a negative one narrows it: a header 120 high gives -120
        // and stays blocked, while the rest of the camera takes her taps.
        BlockAroundTarget(camera->node, Insets{-camera->Header->Height(), 0, 0, 0});
        camera->pulseTakePicture->SetPulsing(true);
        co_await Until([] { return TutorialData.isGalleryPictureTaken; });

        // Raised before she is shown the way back, since her tap may start the loading. Raised
        // only after the gallery had returned, it could miss the end of that loading and the wait
        // below would never finish.
        isWaitingForSceneLoading = true;
        if (camera) camera->pulseTakePicture->SetPulsing(false);
        ShowBigTooltip(Translate("tutorial_gallery_put_in_album"), {0, 240});
        // She may have left the camera as soon as the picture was taken, so the reference is
        // tested again before each use.
        if (camera) {
            BlockAroundTarget(camera->rectGoToGalleryBtn->node);
            ShowHand(camera->rectGoToGalleryBtn->node, HandType::RightHand);
        }
        // Looks the gallery up afresh once the camera is gone, because the earlier reference may
        // have emptied in the meantime. The camera is tested first, so a gallery still lying under
        // it does not end the wait.
        co_await Until(
            [camera, &gallery] { return !camera && (gallery = FindAnywhere<GalleryPopupController>()) != nullptr; });
        HideTooltips();
        HideHand();
        co_await Until([this] { return !isWaitingForSceneLoading; });
    }

    // Runs to its end before this script goes on. It can also return early because the gallery was
    // closed, which the next check catches.
    if (gallery && gallery->albumsCount == 0) co_await LeadToAlbum();
    if (!gallery) co_return;

    BlockAroundTarget(gallery->rectTransformPhotos->node);
    ShowHand(gallery->rectTransformPhotos->node, HandType::RightHand);
    // Three things must be true in turn before a photo can be pointed at: the list is visible, its
    // photos have loaded, and a first row exists. A closed gallery falls through all of these
    // waits to the one check after them.
    co_await Until([gallery] { return !gallery || IsListShown(gallery->photosScroller); });
    co_await Seconds(0.4);
    co_await Until([gallery] { return !gallery || gallery->photosAreLoaded; });

    co_await Until([gallery] { return !gallery || gallery->photosScroller.GetFirstRow(); });
    if (!gallery) co_return;
    // The openings are the controls alone: the photo under its options button, and the options beside "move", lead
    // where the guide does not follow.
    Node* photoOptions = gallery->photosScroller.GetFirstRow()->leftOptionsButton->node;
    BlockAroundTarget(photoOptions, kControlAlone);
    ShowHand(photoOptions, HandType::RightHand);
    co_await Until([gallery] { return !gallery || IsShown(gallery->photosDropdownController->node); });
    co_await Seconds(0.7);
    // The check comes after the pause, not before it, because the gallery can close during those
    // 0.7 seconds too.
    if (!gallery) co_return;

    BlockAroundTarget(gallery->rectMoveToAlbumOptionsBtn->node, kControlAlone);
    ShowHand(gallery->rectMoveToAlbumOptionsBtn->node, HandType::MovingHand, true);
    co_await Until([gallery] { return !gallery || IsListShown(gallery->albumsScroller); });
    HideHand();
    co_await Seconds(0.4);

    co_await Until([gallery] { return !gallery || gallery->albumsScroller.GetFirstRow(); });
    if (!gallery) co_return;
    // The first row serves as the example, whichever album it holds. LeadToAlbum has seen to it
    // that there is one if she had none.
    Node* album = gallery->albumsScroller.GetFirstRow()->leftImage->node;
    BlockAroundTarget(album);
    ShowHand(album, HandType::RightHand);
    co_await Until([] { return TutorialData.isGalleryPictureMovedToAlbum; });

    BlockEverything();
    HideTooltips();
    HideHand();
    // The routine ends as soon as this bubble is up; the step is marked only in the button's
    // callback. Leaving before the OK therefore leaves the step unmarked.
    ShowBigTooltip(Translate("tutorial_gallery_finish"), {0, 270}, true, Translate("Global_Ok"),
                   {this, [this] {
                        MarkStepAsCompleted();
                        TutorialData.isGalleryFirstVisited = true;
                        // The home screen may not exist at this moment, so its badge is hidden
                        // only if it does.
                        if (ProfileController* home = ProfileController::instance)
                            home->entries->newGallery->SetActive(false);
                        DestroyTutorial();
                    }});
}

// She has no album yet: she makes one to move her photo into.
Routine Tutorial::LeadToAlbum() {
    // Finds the gallery itself, as the caller's reference is a local of another routine. Each
    // return below hands control back to IntroToGallery, which tests its own reference.
    Ref<GalleryPopupController> gallery = FindAnywhere<GalleryPopupController>();
    if (!gallery) co_return;
    BlockAroundTarget(gallery->rectTransformAlbums->node);
    ShowHand(gallery->rectTransformAlbums->node, HandType::LeftHand);
    co_await Until([gallery] { return !gallery || IsListShown(gallery->albumsScroller); });
    if (!gallery) co_return;

    BlockAroundTarget(gallery->btnMore->node);
    ShowHand(gallery->btnMore->node, HandType::MovingHand, true);
    co_await Until([gallery] { return !gallery || IsShown(gallery->moreButtonsHolder); });
    if (!gallery) co_return;
    // The naming dialog lies in the gallery unseen until it is shown.
    auto isNaming = std::make_shared<bool>(false);
    // Connected before the button is opened to her, so the dialog cannot appear unnoticed. The
    // flag is shared because the connection may outlive this routine, whose locals are gone once
    // it returns.
    gallery->renamePopup->onShow.Connect(this, [isNaming] { *isNaming = true; });
    BlockAroundTarget(gallery->btnCreateAlbum->node);
    ShowHand(gallery->btnCreateAlbum->node, HandType::LeftHand);
    co_await Until([gallery, isNaming] { return !gallery || *isNaming; });
    if (!gallery) co_return;

    // Raised before the confirm button is opened, so that the loading her tap starts is waited for
    // from its beginning.
    isWaitingForSceneLoading = true;
    // A name is filled in beforehand, so she can confirm without typing.
    gallery->renameInput->SetText(Translate("tutorial_gallery_album_placeholder"));
    BlockAroundTarget(gallery->rectAlbumNamePopupConfirmBtn->node);
    ShowHand(gallery->rectAlbumNamePopupConfirmBtn->node, HandType::RightHand);
    co_await Until([this] { return !isWaitingForSceneLoading; });
    BlockEverything();
    HideHand();
    // The caller goes on to choose an album from the list, so the albums must have been read again
    // first.
    co_await Until([gallery] { return !gallery || gallery->albumsAreLoaded; });
}

} // namespace velmora
