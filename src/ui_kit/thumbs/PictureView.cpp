/*
 * Loads a picture by address behind a spinner, or shows ready-made frames, skipping the load when
 * the same picture is already shown.
 */
#include "ui_kit/thumbs/PictureView.h"

#include "core/pictures/Decoding.h"

namespace velmora {

REGISTER_COMPONENT(PictureView);

void PictureView::Load(const std::string& uri, Action onShown) {
    if (!uri.empty() && uri == address && !IsBlank(Frames())) return onShown();
    address = uri;
    goPictureLoading->SetActive(!uri.empty());
    imageHandler->Load(uri, {this, [this, onShown] {
                                 goPictureLoading->SetActive(false);
                                 pictureFade->Replay();
                                 onShown();
                             }});
}

void PictureView::Show(FrameList frames) {
    // Clearing also forgets the address, so loading the old one again is not skipped.
    Clear();
    imageHandler->PopulateSprites(std::move(frames));
}

} // namespace velmora
