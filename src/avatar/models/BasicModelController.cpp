/*
 * Puts one composed picture into the view. A request renews `download`, so the answer to an
 * earlier one is dropped, and hides the present picture at once. `OnPictureArrived` then swaps the
 * frames, replays the fade and calls `onImageLoaded`. An empty address is logged and changes
 * nothing: the present picture and a download under way both go on.
 */
#include "avatar/models/BasicModelController.h"

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(BasicModelController);

void BasicModelController::LoadImageFromUrl(const std::string& url, bool isQueued) {
    if (url.empty()) return Log::Error("null or empty model url");
    download.Renew();
    fadeIn->SnapTo(false);
    const auto arrive = [this](const FrameList& frames) { OnPictureArrived(frames); };
    if (isQueued) return WebCom::instance->SpriteRequest(download, url, arrive, {.blankOnTimeout = true});
    WebCom::instance->TextureRequest(download, url, arrive, {.blankOnTimeout = true});
}

void BasicModelController::LoadMyLady() {
    LoadImageFromUrl(PlayerData.lady_image_url);
}

void BasicModelController::LoadMyBoy() {
    LoadImageFromUrl(PlayerData.boy_image_url);
}

void BasicModelController::ClearImages() {
    download.Renew();
    imgHandler->ClearImages();
}

void BasicModelController::OnPictureArrived(const FrameList& frames) {
    ClearImages();
    imgHandler->PopulateSprites(frames);
    fadeIn->Replay();
    onImageLoaded();
}

} // namespace velmora
