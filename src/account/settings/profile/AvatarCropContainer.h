#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/gestures/PinchableScrollRect.h"

namespace velmora {

/// The pixels of a picture that lie under a frame, when it is shown in `shown`. They never leave the picture.
Rect PixelsUnderFrame(Vec2 pixelSize, const Rect& shown, const Rect& frame);

/// Lets the player move and zoom a picture under a frame, and uploads what the frame holds as her avatar.
class AvatarCropContainer : public Component {
public:
    void Open(const TexturePtr& chosenTexture);
    void Close();

    /// With the address of the new picture.
    Signal<std::string> onUploadNewAvatarDone;

private:
    void OnCreate() override;

    void FitAvatarToFrame();
    void SaveCroppedAvatar();
    void OnUploadDone(const Json& answer);

    /// Its rectangle is the frame.
    PIECE(PinchableScrollRect, pinchableScroller);
    PIECE(Image, rawAvatarImg);
    PIECE(Button, btnSaveAvatar);
    PIECE(Button, btnCancelAvatar);
    TapGuard isUploading;
};

} // namespace velmora
