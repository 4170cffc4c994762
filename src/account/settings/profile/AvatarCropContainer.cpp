#include "account/settings/profile/AvatarCropContainer.h"

#include <cmath>

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "platform/net/HttpClient.h"
#include "platform/pictures/PictureCodec.h"

namespace velmora {

Rect PixelsUnderFrame(Vec2 pixelSize, const Rect& shown, const Rect& frame) {
    const auto toPixels = [&](Vec2 corner) {
        const Vec2 offset = corner - shown.min;
        return Vec2{std::floor(Clamp01(offset.x / shown.Width()) * pixelSize.x),
                    std::floor(Clamp01(offset.y / shown.Height()) * pixelSize.y)};
    };
    return {toPixels(frame.min), toPixels(frame.max)};
}

REGISTER_COMPONENT(AvatarCropContainer);

void AvatarCropContainer::OnCreate() {
    btnSaveAvatar->onClick.Connect(this, &AvatarCropContainer::SaveCroppedAvatar);
    btnCancelAvatar->onClick.Connect(this, &AvatarCropContainer::Close);
}

void AvatarCropContainer::Open(const TexturePtr& chosenTexture) {
    SetActive(true);
    pinchableScroller->ResetContentScale();
    rawAvatarImg->SetTexture(chosenTexture);
    FitAvatarToFrame();
}

void AvatarCropContainer::Close() {
    rawAvatarImg->SetTexture(nullptr);
    SetActive(false);
}

void AvatarCropContainer::FitAvatarToFrame() {
    const Vec2 size = rawAvatarImg->GetTexture()->Size();
    rawAvatarImg->node->SetSize(size * (pinchableScroller->node->Height() / std::min(size.x, size.y)));
    rawAvatarImg->node->SetAnchoredPosition({});
}

void AvatarCropContainer::SaveCroppedAvatar() {
    const TexturePtr picture = rawAvatarImg->GetTexture();
    const Rect block =
        PixelsUnderFrame(picture->Size(), rawAvatarImg->node->CanvasBounds(), pinchableScroller->node->CanvasBounds());
    if (isUploading || block.IsEmpty()) return;
    // The server expects this name and type, although the bytes are a JPEG's.
    const FormField file{"file", EncodeJpeg(picture->ReadPixels(block)), "avatar.png", "image/png"};
    WebCom::instance->UploadRequest(this, "settings/save/avatar", {{"token", PlayerData.token}, file},
                                    &AvatarCropContainer::OnUploadDone, {.holding = isUploading, .busy = true});
}

void AvatarCropContainer::OnUploadDone(const Json& answer) {
    // A refusal leaves the crop open as it is, to be saved again or cancelled.
    if (!IsAccepted(answer)) return;
    NotifyMessage(answer);
    onUploadNewAvatarDone(answer.TryGetString("avatar"));
    Close();
}

} // namespace velmora
