/*
 * Shows a photo loaded from an address or given as frames; both forms of `Set` end in `Describe`,
 * which keeps the name and the closing action. Closing plays the transitions the other way and
 * then destroys the node.
 */
#include "ui_kit/dialogs/PhotoPopup.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(PhotoPopup);

void PhotoPopup::OnCreate() {
    for (Button* button : btnClose) button->onClick.Connect(this, &PhotoPopup::OnPressCloseButton);
}

void PhotoPopup::Set(const std::string& url, const std::string& photoName, Action onClose) {
    // The circle turns only when there is an address to load, and the callback below stops it.
    goLoadingCircle->SetActive(!url.empty());
    rawImgHandler->Load(url, {this, [this] { goLoadingCircle->SetActive(false); }});
    Describe(photoName, std::move(onClose));
}

void PhotoPopup::Set(FrameList images, const std::string& photoName, Action onClose) {
    goLoadingCircle->SetActive(false);
    rawImgHandler->PopulateSprites(std::move(images));
    Describe(photoName, std::move(onClose));
}

void PhotoPopup::Describe(const std::string& photoName, Action onClose) {
    Translation::SetText(txtPhotoName, photoName);
    actionOnClose = std::move(onClose);
}

void PhotoPopup::OnPressCloseButton() {
    // A second tap during the transition would run the action twice.
    if (std::exchange(isClosing, true)) return;
    PlayTransitions(false);
    // The same time that `PlayTransitions` gives each transition, so the node lasts until they
    // end.
    node->Destroy(transitionsDiration);
    actionOnClose();
}

void PhotoPopup::PlayTransitions(bool isOpening) {
    for (BetweenBase* transition : transitions) {
        transition->Duration = transitionsDiration;
        transition->Replay(isOpening);
    }
}

} // namespace velmora
