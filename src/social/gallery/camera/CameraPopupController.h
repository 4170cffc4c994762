#pragma once

#include <optional>

#include "avatar/models/BoyModelController.h"
#include "avatar/models/LadyModelController.h"
#include "avatar/models/PetModelController.h"
#include "core/net/PostFields.h"
#include "core/net/TapGuard.h"
#include "engine/time/Routine.h"
#include "engine/ui/scroll/ScrollView.h"
#include "shell/panels/Receiver.h"
#include "social/gallery/camera/CameraRecycledList.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// Composes a photo of her lady, on a background, with her boyfriend or a pet beside her, and has the server take it
/// into her gallery. What she sees is what the server draws.
class CameraPopupController : public PanelController, public Receiver<CameraRequest> {
public:
    void Receive(const CameraRequest& request) override;
    void Open() override;
    void Close() override;

    void OnBackgroundClick();
    void OnBoyfriendClick();
    void OnPetClick();
    void OnMirrorClick();
    void OnTakePictureClick();
    void OnGalleryClick();
    void OnBuyBackgroundClick();
    void OnCancelBuyBackgroundClick();
    void OnGalleryItemClick(CameraItemCellView& cell);
    void OnScrollItemClick(const CameraItemPtr& item);

    void InfoRequestDone(const Json& answer);
    void OnTakePhotoDone(const Json& answer);
    /// What "gallery/take/photo" is sent with.
    PostFields PhotoFields() const;
    /// The scroll position's percent, raised to a whole number.
    static int OffsetLeft(float scrollPosition);

    PhotoCallback photoSelectedCallback;
    std::vector<CameraItemPtr> backgroundsCache;
    std::vector<CameraItemPtr> petsCache;
    CameraItemPtr currentBackground;
    CameraItemPtr currentPet;
    bool haveBoyfriend = false;
    bool havePet = false;
    bool isMirrored = false;
    bool isSlotsPopupOpened = false;
    /// While loading and while a photo is being taken.
    TapGuard buttonLock;
    CameraRecycledList itemsScroller;

    // What the tutorial reads.
    PIECE(Node, Header);
    PIECE(PulseEffect, pulseTakePicture);
    PIECE(Button, rectGoToGalleryBtn);

private:
    void OnCreate() override;
    void SelectThumb(CameraItemCellView& cell);
    void ShowBackground(const CameraItemPtr& item);
    void OnBackgroundPicture(const SpritePtr& picture, const CameraItemPtr& item);
    void ShowBuyBar(const CameraItemData& item);
    void ShowScrollArrows(bool isShown);
    void ShowPet(const CameraItemPtr& pet);
    void HidePet();
    void PlaceLady();
    void ChooseFirstUnlocked();
    void SendUnlock();
    void OnPhotoDone(const Json& answer);
    void DeliverPhoto();
    void ShowFlash();
    SpritePtr CopyOfPicture() const;
    Routine WaitUntilLoaded();
    Routine FitPicture();
    Routine WaitForModel(Ref<ModelController> model, Ref<Node> circle);
    Routine SaveAnimation();

    PIECE(ListView, itemsList);
    PIECE(BetweenPosition, itemsScrollerPosition);
    PIECE(Node, pictureArea);
    PIECE(Node, pictureFrame);
    PIECE(Node, PictureContainer);
    PIECE(ScrollView, PictureBackgroundScroller);
    PIECE(Image, PictureBackground);
    OPTIONAL_PIECE(Node, PictureBackgroundScrollArrow1);
    OPTIONAL_PIECE(Node, PictureBackgroundScrollArrow2);
    PIECE(BetweenPosition, buyBackgroundPosition);
    PIECE(Button, buyBackgroundWithDollars);
    PIECE(Button, buyBackgroundWithEmeralds);
    PIECE(Button, buyBackgroundWithDiamonds);
    PIECE(Label, buyBackgroundDollarsPrice);
    PIECE(Label, buyBackgroundEmeraldsPrice);
    PIECE(Label, buyBackgroundDiamondsPrice);
    PIECE(Button, btnCancelBuyBackground);
    PIECE(Node, BoyContainer);
    PIECE(Node, PetContainer);
    PIECE(Node, LadyContainer);
    PIECE(LadyModelController, LadyController);
    PIECE(BoyModelController, BoyController);
    PIECE(PetModelController, PetController);
    PIECE(Image, SaveImageEffect);
    PIECE(Node, SaveImageEffectEnd);
    PIECE(BetweenAlpha, flashAnimationAlpha);
    PIECE(Node, sceneLoadingCircle);
    PIECE(Node, boyLoadingCircle);
    PIECE(Node, petLoadingCircle);
    PIECE(Button, btnBackground);
    PIECE(Button, btnBoyfriend);
    PIECE(Button, btnPet);
    PIECE(Button, btnMirror);
    PIECE(Button, btnTakePicture);
    /// Where the lady stands while a companion is beside her.
    PROPERTY(float, ladyShiftX, 144);
    PROPERTY(float, backgroundHeight, 800);

    Lifetime backgroundPicture;
    /// A chosen picture is shown, or the entry without one is chosen.
    bool isBackgroundReady = false;
    /// With a photo-selected callback the panel closes once both the animation and the answer are in.
    bool isSaveAnimationDone = false;
    std::optional<Json> photoAnswer;
};

} // namespace velmora
