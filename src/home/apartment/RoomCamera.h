#pragma once

#include "core/net/TapGuard.h"
#include "home/apartment/ApartmentInfo.h"
#include "social/gallery/slots/GalleryExtraSlotsView.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Has the server photograph a room for the gallery, and offers more slots when that is full.
class RoomCamera : public Component {
public:
    void TakePhoto(const RoomAddress& address);

private:
    void OnCreate() override;
    void OnPhotoDone(const Json& answer);
    void GetGallerySettings();
    void OnGallerySettingsDone(const Json& answer);
    /// Null chooses none.
    void OnSlotClick(GalleryExtraSlotsView* view);
    void OnBuySlotClick();
    void OnBuySlotDone(const Json& answer);
    void OnClickCloseBuySlotsPopup();

    PIECE(PopupController, cameraPopupController);
    PIECES(GalleryExtraSlotsView, slotsView);
    PIECE(Button, btnBuySlots);
    PIECE(Button, btnClose);
    Ref<GalleryExtraSlotsView> currentSlotSelected;
    TapGuard isTakingPhoto;
    TapGuard isBuyingSlots;
};

} // namespace velmora
